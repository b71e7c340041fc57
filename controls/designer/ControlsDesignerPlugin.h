/*
 * Declares the two widget plugins and the collection that Designer loads as one plugin library.
 * Each plugin combines QObject with Designer's widget interface and reports itself as not a
 * container. The collection carries the plugin metadata IID, so it is the library's entry point,
 * and it holds the list of plugins.
 */
#pragma once
// Qt Designer plugin: the shaded controls on the widget box page "Quillornex".

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

class SButtonPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit SButtonPlugin(QObject *parent = nullptr) : QObject(parent) {}
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    // Designer will not let other widgets be dropped inside this one.
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;
};

class PathPainterPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit PathPainterPlugin(QObject *parent = nullptr) : QObject(parent) {}
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;
};

class ControlsDesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit ControlsDesignerPlugins(QObject *parent = nullptr);
    // Returns the list filled by the constructor; Designer then queries each entry for its name,
    // icon and form fragment.
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return widgets; }

private:
    // Filled once in the constructor and not changed afterwards; the entries are owned as QObject
    // children of this collection.
    QList<QDesignerCustomWidgetInterface *> widgets;
};
