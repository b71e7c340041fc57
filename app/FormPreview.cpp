/*
 * Shows a caller-owned image in a fixed 640 x 480 frameless dialog with a yellow outline, centred
 * on the primary screen each time it is shown and closed by any mouse release. The global
 * FormPreview points at the live instance.
 */
#include "app/FormPreview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TFormPreview *FormPreview = nullptr;

TFormPreview::TFormPreview(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormPreview"));
    setWindowTitle(tr("Preview"));
    setWindowModality(Qt::WindowModal); // the tray menu stays usable
    setFixedSize(640, 480);
    setToolTip(tr("Click to close Preview Window"));
    // The picture covers every pixel; no background needs erasing between repaints.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FormPreview = this;
}

TFormPreview::~TFormPreview()
{
    // Cleared only when it still names this dialog, so a newer preview keeps its pointer.
    if (FormPreview == this)
        FormPreview = nullptr;
}

void TFormPreview::setBitmap(const QImage *bitmap)
{
    bitmap_ = bitmap;
    update();
}

void TFormPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (bitmap_)
        p.drawImage(0, 0, *bitmap_);
    else
        p.fillRect(rect(), Qt::black);
    p.setPen(QPen(Qt::yellow, 0));
    p.setBrush(Qt::NoBrush);
    // Pen width 0 draws a one-pixel line; shrinking by one keeps the right and bottom edges
    // inside, at x 639 and y 479.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFormPreview::Shape1MouseUp(Qt::MouseButton) { close(); }

void TFormPreview::mouseReleaseEvent(QMouseEvent *event) { Shape1MouseUp(event->button()); }

void TFormPreview::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 x 1080 screen at the origin the dialog goes to (640, 300).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}
