/*
 * Supplies Qt Designer with two custom widgets, each described by a plugin object that answers
 * Designer's queries with fixed strings, a one-colour swatch icon, a new widget instance and a
 * starting form fragment. Both plugins return the same palette group, so they appear together in
 * the widget box. The button's form fragment is built each time it is asked for, from a
 * default-constructed button, so it follows the button's own initial values. The collection object
 * creates both plugins as its children and hands them out as one list.
 */
#include "controls/designer/ControlsDesignerPlugin.h"

#include "controls/PathPainter.h"
#include "controls/SButton.h"

#include <QIcon>
#include <QMetaProperty>
#include <QPixmap>

namespace {

// Both plugins return this from group(), so Designer lists them under one widget box heading.
const QString paletteGroup = QStringLiteral("Quillornex");

QString xmlValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QStringLiteral("<bool>%1</bool>").arg(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("<double>%1</double>").arg(value.toDouble());
    default:
        return QStringLiteral("<number>%1</number>").arg(value.toInt());
    }
}

// A new button's initial values that differ from their declared defaults: a form always keeps
// these, so a freshly placed button carries them into the form.
QString storedInitialProperties()
{
    // A throwaway button with no parent, built only to read which of the listed properties report
    // themselves as stored and what their initial values are; it is destroyed when the function
    // returns.
    const SButton probe;
    const std::pair<const char *, bool> shading[] = {
        {"Bevel", probe.isBevelStored()},           {"SphereHeight", probe.isSphereHeightStored()},
        {"Color", probe.isColorStored()},           {"LColor", probe.isLColorStored()},
        {"Ambient", probe.isAmbientStored()},       {"Mirror", probe.isMirrorStored()},
        {"Phong", probe.isPhongStored()},           {"IsButton", probe.isIsButtonStored()},
        {"IsCheckBox", probe.isIsCheckBoxStored()}, {"Checked", probe.isCheckedStored()},
    };
    QString xml;
    // Each stored property becomes one indented property line; if none is stored the result is
    // empty and domXml puts nothing where its %1 is.
    for (const auto &[name, stored] : shading)
        if (stored)
            xml += QStringLiteral("  <property name=\"%1\">%2</property>\n").arg(QLatin1String(name), xmlValue(probe.property(name)));
    return xml;
}

QIcon swatch(const QColor &colour)
{
    // A flat 22×22 square of one colour; the two plugins differ only in the colour they pass.
    QPixmap pixmap(22, 22);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

QString SButtonPlugin::name() const
{
    return QStringLiteral("SButton");
}

QString SButtonPlugin::group() const
{
    return paletteGroup;
}

QString SButtonPlugin::toolTip() const
{
    return QStringLiteral("Shaded push button or check box");
}

QString SButtonPlugin::whatsThis() const
{
    return QStringLiteral("A glossy bar with quarter-sphere ends and a shadowed caption.");
}

QString SButtonPlugin::includeFile() const
{
    return QStringLiteral("controls/SButton.h");
}

QIcon SButtonPlugin::icon() const
{
    return swatch(QColor(100, 100, 220));
}

QWidget *SButtonPlugin::createWidget(QWidget *parent)
{
    // The parent given by Designer takes ownership under Qt's parent-child rule; the plugin keeps
    // no pointer to the widget.
    return new SButton(parent);
}

QString SButtonPlugin::domXml() const
{
    // The %1 slot receives the stored initial properties, placed after the 75×25 geometry inside
    // the widget element.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"SButton\" name=\"sButton\">\n"
                          "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>75</width><height>25</height></rect></property>\n"
                          "%1"
                          " </widget>\n"
                          "</ui>\n")
        .arg(storedInitialProperties());
}

QString PathPainterPlugin::name() const
{
    return QStringLiteral("PathPainter");
}

QString PathPainterPlugin::group() const
{
    return paletteGroup;
}

QString PathPainterPlugin::toolTip() const
{
    return QStringLiteral("Palette picker: drag a path over a colour map");
}

QString PathPainterPlugin::whatsThis() const
{
    return QStringLiteral("Samples seven colours along a dragged path and raises paintOver().");
}

QString PathPainterPlugin::includeFile() const
{
    return QStringLiteral("controls/PathPainter.h");
}

QIcon PathPainterPlugin::icon() const
{
    return swatch(QColor(183, 159, 122));
}

QWidget *PathPainterPlugin::createWidget(QWidget *parent)
{
    return new PathPainter(parent);
}

QString PathPainterPlugin::domXml() const
{
    // Unlike the button, no initial properties are added here: the new widget only gets a 160×120
    // geometry.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"PathPainter\" name=\"pathPainter\">\n"
                          "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>160</width><height>120</height></rect></property>\n"
                          " </widget>\n"
                          "</ui>\n");
}

ControlsDesignerPlugins::ControlsDesignerPlugins(QObject *parent) : QObject(parent)
{
    // Both plugins are children of the collection and are deleted with it; customWidgets() returns
    // them in this order.
    widgets.append(new SButtonPlugin(this));
    widgets.append(new PathPainterPlugin(this));
}
