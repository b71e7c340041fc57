/*
 * Loads the Qt Designer plugin and checks what it offers. The fixture loads the plugin file, casts
 * its root object to a custom-widget collection and indexes that collection's widgets by name.
 * Each test then reads from that map. One test checks the group, container flag, created class and
 * include path of both widgets. The other parses the button's domXml and checks which initial
 * property values it carries and which it leaves out.
 */
#include <QPluginLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// name -> text of each <property> element of a widget's domXml
std::map<QString, QString> domProperties(const QString &xml, bool *wellFormed)
{
    // Results are keyed by the name attribute, so a later property with the same name overwrites
    // an earlier one.
    std::map<QString, QString> out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("property")) {
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            // Steps into the property's first child, the value element, so the text read next is
            // the value itself; IncludeChildElements also gathers text nested below it, such as
            // the parts of a rect.
            reader.readNextStartElement();
            out[name] = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    *wellFormed = !reader.hasError();
    return out;
}

} // namespace

class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The plugin path is a compile-time macro that expands to a string literal, as
        // QStringLiteral requires.
        loader.setFileName(QStringLiteral(PD_DESIGNER_PLUGIN));
        // A fatal failure in SetUp stops the test before its body runs; the loader's reason is
        // printed with it.
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        ASSERT_NE(collection, nullptr);
        for (QDesignerCustomWidgetInterface *w : collection->customWidgets())
            byName[w->name()] = w;
    }

    // Kept as a member so the plugin stays loaded while the interface pointers in byName are used.
    QPluginLoader loader;
    QDesignerCustomWidgetCollectionInterface *collection = nullptr;
    std::map<QString, QDesignerCustomWidgetInterface *> byName;
};

TEST_F(DesignerPlugin, OffersBothControlsOnTheQuillornexPage)
{
    // Exactly two entries; two widgets reporting the same name would also collapse into one entry
    // here and fail this check.
    ASSERT_EQ(byName.size(), 2u);
    for (const char *name : {"SButton", "PathPainter"}) {
        ASSERT_TRUE(byName.count(QLatin1String(name))) << name;
        QDesignerCustomWidgetInterface *w = byName[QLatin1String(name)];
        EXPECT_EQ(w->group(), QStringLiteral("Quillornex"));
        EXPECT_FALSE(w->isContainer());
        // The widget has no parent, so the unique_ptr owns it and deletes it at the end of each
        // iteration.
        std::unique_ptr<QWidget> made(w->createWidget(nullptr));
        ASSERT_NE(made, nullptr);
        // The created object's class must match the name the interface reports.
        EXPECT_STREQ(made->metaObject()->className(), name);
        EXPECT_TRUE(w->includeFile().startsWith(QStringLiteral("controls/")));
    }
}

TEST_F(DesignerPlugin, NewButtonCarriesTheValuesItsFormAlwaysKeeps)
{
    bool wellFormed = false;
    auto props = domProperties(byName.at(QStringLiteral("SButton"))->domXml(), &wellFormed);
    EXPECT_TRUE(wellFormed);
    // Initial values that differ from their declared defaults.
    EXPECT_EQ(props[QStringLiteral("Bevel")], QStringLiteral("9"));
    EXPECT_EQ(props[QStringLiteral("SphereHeight")], QStringLiteral("8"));
    EXPECT_EQ(props[QStringLiteral("Ambient")], QStringLiteral("0.5"));
    EXPECT_EQ(props[QStringLiteral("Mirror")], QStringLiteral("0.5"));
    EXPECT_EQ(props[QStringLiteral("Checked")], QStringLiteral("false"));
    // Initial values equal to their declared defaults are left out.
    for (const char *omitted : {"Color", "LColor", "Phong", "IsButton", "IsCheckBox"})
        EXPECT_EQ(props.count(QLatin1String(omitted)), 0u) << omitted;
    EXPECT_EQ(props.count(QStringLiteral("geometry")), 1u);
}
