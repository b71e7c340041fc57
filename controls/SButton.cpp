#include "controls/SButton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

// The rounded rectangle covering columns left … right − 1 and rows top … bottom − 1 with corner
// ellipses ellipseWidth × ellipseHeight, as CreateRoundRectRgn shapes a window: a pixel belongs to
// it when its centre lies inside the rounded outline. Built row by row, mirrored both ways.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0)
        return {};
    const double rx = std::min(ellipseWidth, w) / 2.0;
    const double ry = std::min(ellipseHeight, h) / 2.0;
    QRegion region;
    for (int row = 0; row < h; ++row) {
        // Distance of the pixel centre from the nearer corner centre, vertically.
        const double fromTop = row + 0.5;
        const double fromBottom = h - row - 0.5;
        const double dy = ry - std::min(fromTop, fromBottom);
        int inset = 0;
        if (dy > 0.0 && rx > 0.0) {
            if (dy >= ry)
                continue;
            const double dx = rx * std::sqrt(1.0 - (dy / ry) * (dy / ry));
            inset = static_cast<int>(std::ceil(rx - dx - 0.5));
        }
        inset = std::max(inset, 0);
        if (w - 2 * inset > 0)
            region += QRect(left + inset, top + row, w - 2 * inset, 1);
    }
    return region;
}

// An Image word with an opaque top byte, as QImage::Format_RGB32 expects.
QImage opaqueCopy(const Image &img)
{
    QImage out(img.width, img.height, QImage::Format_RGB32);
    for (int y = 0; y < img.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < img.width; ++x)
            line[x] = 0xFF000000u | (img.at(x, y) & 0x00FFFFFFu);
    }
    return out;
}

// The face from the shaded sphere of side 2b: its four quarters in the corners, the edges repeating
// the quarter's inner line, a flat middle in the colour just above and left of the centre.
void assembleFace(Image &pad, const Image &sphere, int b)
{
    const int w = pad.width;
    const int h = pad.height;
    // A control smaller than its four quarters is clipped rather than overrun.
    auto put = [&pad](int x, int y, std::uint32_t value) {
        if (x >= 0 && x < pad.width && y >= 0 && y < pad.height)
            pad.at(x, y) = value;
    };
    auto padAt = [&pad](int x, int y) -> std::uint32_t {
        return (x >= 0 && x < pad.width && y >= 0 && y < pad.height) ? pad.at(x, y) : 0u;
    };

    // Corners: the sphere's four quarters.
    for (int r = 0; r < b; ++r) {
        for (int c = 0; c < b; ++c) {
            put(c, r, sphere.at(c, r));
            put(w - b + c, r, sphere.at(b + c, r));
            put(c, h - b + r, sphere.at(c, b + r));
            put(w - b + c, h - b + r, sphere.at(b + c, b + r));
        }
    }
    // Top and bottom edges repeat the quarter's inner column.
    for (int r = 0; r < b; ++r) {
        for (int c = b; c < w - b; ++c) {
            put(c, r, padAt(b - 1, r));
            put(c, h - b + r, padAt(b - 1, h - b + r));
        }
    }
    // Left and right edges repeat the quarter's inner row.
    for (int c = 0; c < b; ++c) {
        for (int r = b; r < h - b; ++r) {
            put(c, r, padAt(c, b - 1));
            put(w - b + c, r, padAt(w - b + c, b - 1));
        }
    }
    // Flat middle: the sphere's pixel just above and left of its centre.
    const std::uint32_t middle = b >= 1 ? sphere.at(b - 1, b - 1) : 0u;
    for (int r = std::max(b, 0); r < std::min(h - b, h); ++r)
        for (int c = std::max(b, 0); c < std::min(w - b, w); ++c)
            pad.at(c, r) = middle;
}

// Device pixels over `logical` pixels at `ratio`: every pixel the span touches.
int deviceSpan(int logical, qreal ratio)
{
    return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

} // namespace

SButton::SButton(QWidget *parent) : QAbstractButton(parent)
{
    // The face covers the whole control: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

SButton::~SButton() = default;

void SButton::SetBevel(int value)
{
    shading.bevelMinusOne = value - 1;
    update();
}

void SButton::SetSphereHeight(int value)
{
    shading.sphereHeight = value;
    update();
}

void SButton::SetColor(TColor value)
{
    shading.color = value;
    update();
}

void SButton::SetLColor(TColor value)
{
    shading.lightColor = value;
    update();
}

void SButton::SetAmbient(float value)
{
    shading.ambient = value;
    update();
}

void SButton::SetMirror(float value)
{
    shading.mirror = value;
    update();
}

void SButton::SetPhong(float value)
{
    // Truncation toward zero; NaN and values beyond int's range are pinned instead of undefined.
    if (std::isnan(value))
        shading.phong = 0;
    else
        shading.phong = static_cast<std::int32_t>(std::clamp(value, -1.0e9f, 1.0e9f));
    update();
}

void SButton::SetIsButton(bool value)
{
    isButton = value;
}

void SButton::SetIsCheckBox(bool value)
{
    isCheckBox = value;
    setCheckable(value);
    update();
}

void SButton::SetChecked(bool value)
{
    checked = value;
    update();
}

void SButton::setCaption(const QString &text)
{
    setText(text); // repaints, and tells assistive tools the new name
}

void SButton::setFontColor(const QColor &color)
{
    textColor = color;
    QWidget::update();
}

void SButton::setOffMark(OffMark mark)
{
    offMark_ = mark;
    QWidget::update();
}

void SButton::update()
{
    mirrorCheckState();
    buildPad();
    QWidget::update();
}

void SButton::mirrorCheckState()
{
    if (!isCheckable() || isChecked() == checked)
        return;
    const QScopedValueRollback<bool> writing(mirroring, true);
    QAbstractButton::setChecked(checked);
}

void SButton::checkStateSet()
{
    if (mirroring)
        return;
    checked = isChecked();
    update();
}

void SButton::nextCheckState()
{
    // A press that did not come through the mouse handlers, as every press inverts `checked`.
    if (!isButton)
        return;
    checked = !checked;
    mirrorCheckState();
}

void SButton::buildPad()
{
    const int b = shading.bevelMinusOne + 1;
    const int w = width();
    const int h = height();

    auto newPad = std::make_unique<Image>();
    auto newSphere = std::make_unique<Image>();
    newPad->resize(w, h);
    const int side = std::max(0, 2 * b);
    newSphere->resize(side, side);
    shadeShape(newSphere->pixels, side, side, shading);
    padImage = std::move(newPad);
    sphereImage = std::move(newSphere);
    assembleFace(*padImage, *sphereImage, b);

    faceRatio = devicePixelRatioF();
    if (faceRatio == 1.0) {
        deviceFace.reset();
        setMask(roundRectRegion(1, 1, w, h, 2 * b, 2 * b));
        padView = opaqueCopy(*padImage);
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        return;
    }
    buildDeviceFace(faceRatio);
}

void SButton::buildDeviceFace(qreal ratio)
{
    // Every device pixel the control covers; the bevel a whole number of device pixels, so the
    // face is made by the same quarter-and-edge rule as at scale 1.
    const int b = static_cast<int>(std::lround((shading.bevelMinusOne + 1) * ratio));
    const int w = deviceSpan(width(), ratio);
    const int h = deviceSpan(height(), ratio);
    const int side = std::max(0, 2 * b);
    Image sphere;
    sphere.resize(side, side);
    shadeShapeAtRadius(sphere.pixels, side, side, shading, b);
    deviceFace = std::make_unique<Image>();
    deviceFace->resize(w, h);
    assembleFace(*deviceFace, sphere, b);

    // The outline at device pixels: the face carries it as alpha, and the window shape is every
    // logical pixel it touches, so the corners are as fine as the screen.
    const int inset = static_cast<int>(std::lround(ratio));
    const QRegion outline = roundRectRegion(inset, inset, w, h, 2 * b, 2 * b);
    QImage view(w, h, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::transparent);
    QRegion shape;
    for (const QRect &r : outline) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(view.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                line[x] = 0xFF000000u | (deviceFace->at(x, y) & 0x00FFFFFFu);
        }
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        shape += QRect(left, top, right - left, bottom - top);
    }
    view.setDevicePixelRatio(ratio);
    padView = view;
    setMask(shape & rect());
    // The corners' clear pixels show the window beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}


QFont SButton::markFont() const
{
    // The caption font's size in points (a pixel size converts at the screen's resolution, rounded
    // as the platform does), plus 8 points.
    const QFont base = font();
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    double points = base.pointSizeF();
    if (points <= 0)
        points = std::round(base.pixelSize() * 72.0 / dpi);
    QFont mark(QStringLiteral("DejaVu Sans"));
    mark.setPixelSize(static_cast<int>(std::lround((points + 8.0) * dpi / 72.0)));
    mark.setBold(false);
    return mark;
}

void SButton::drawTextPair(QPainter &painter, int left, int flags, const QString &text)
{
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, 0, w - 2 - left, h - 2), flags, text);
    painter.setPen(textColor);
    painter.drawText(QRect(left + 1, 1, w - 2 - left, h - 2), flags, text);
}

void SButton::paintEvent(QPaintEvent *)
{
    // A window moved to a screen of another scale gets a face for it.
    if (!padImage || devicePixelRatioF() != faceRatio)
        buildPad();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), padView);

    const int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    if (isCheckBox) {
        // Wingdings' check mark (0xFC) and cross (0xFB) as their Unicode twins.
        if (!checked && offMark_ == OffMark::EmptyBox) {
            drawEmptyBox(painter);
        } else {
            painter.setFont(markFont());
            drawTextPair(painter, markLeft, flags | Qt::AlignLeft, checked ? QStringLiteral("\u2714") : QStringLiteral("\u2716"));
        }
        painter.setFont(font());
        drawTextPair(painter, checkCaptionLeft, flags | Qt::AlignLeft, text());
    } else if (!text().isEmpty()) {
        painter.setFont(font());
        drawTextPair(painter, 0, flags | Qt::AlignHCenter, text());
    }
    if (showsFocusCue())
        drawFocusCue(painter);
}

void SButton::drawEmptyBox(QPainter &painter)
{
    // As high as the caption's capitals and a little more, centred as the caption is, with the
    // caption's black shadow up and to the left.
    const int side = static_cast<int>(std::lround(QFontMetricsF(font()).capHeight())) + 3;
    const int top = (height() - 2 - side) / 2;
    const QRect box(markLeft + 2, top, side - 1, side - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(box);
    painter.setPen(QPen(textColor, 1));
    painter.drawRect(box.translated(1, 1));
}

bool SButton::showsFocusCue() const
{
    // As Qt's styles do: only once the keyboard has moved the focus in this window.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void SButton::drawFocusCue(QPainter &painter)
{
    // A solid line in the caption colour round the flat middle, edged in black as the caption
    // is shadowed: plain on a light face and a dark one alike.
    const int inset = std::clamp(GetBevel() / 2, 2, 4);
    const QRect r = QRect(1, 1, width() - 1, height() - 1).adjusted(inset, inset, -inset - 1, -inset - 1);
    if (r.width() < 2 || r.height() < 2)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRoundedRect(r.adjusted(-1, -1, 1, 1), inset + 1, inset + 1);
    painter.setPen(QPen(textColor, 1));
    painter.drawRoundedRect(r, inset, inset);
}

void SButton::resizeEvent(QResizeEvent *)
{
    update();
}

bool SButton::event(QEvent *event)
{
    // Moved to a screen of another scale: the new face (and its shape) before the first paint there.
    if (event->type() == QEvent::ScreenChangeInternal && padImage && devicePixelRatioF() != faceRatio)
        update();
    return QAbstractButton::event(event);
}

void SButton::press()
{
    // A release lost on the way (the window hidden during the press) must not leave the control a
    // pixel further off with every following press.
    if (!isButton || pressed)
        return;
    pressed = true;
    move(x() + 1, y() + 1);
}

void SButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
    press();
}

void SButton::mouseMoveEvent(QMouseEvent *)
{
}

void SButton::release()
{
    if (!pressed)
        return;
    pressed = false;
    if (isButton)
        move(x() - 1, y() - 1);
    checked = !checked; // the field only: the face is not rebuilt
    mirrorCheckState();
    // The move back is a blit of the old pixels, so without a repaint the mark would keep
    // showing the state before the click.
    if (isCheckBox)
        QWidget::update();
}

void SButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = event->button() == Qt::LeftButton && leftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed = false;
    release();
    if (click)
        emit clicked(isChecked());
}

void SButton::keyboardClick()
{
    release();
    emit clicked(isChecked());
}

void SButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (!event->isAutoRepeat()) {
            keyPressed = true;
            press();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) {
            press();
            keyboardClick();
        }
        return;
    default:
        QAbstractButton::keyPressEvent(event); // arrows move the focus, Esc goes to the window
    }
}

void SButton::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && !event->isAutoRepeat()) {
        if (keyPressed) {
            keyPressed = false;
            keyboardClick();
        }
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void SButton::focusOutEvent(QFocusEvent *event)
{
    // Space held while the focus leaves: the press is called off, nothing clicks or toggles.
    if (keyPressed) {
        keyPressed = false;
        if (pressed) {
            pressed = false;
            if (isButton)
                move(x() - 1, y() - 1);
        }
    }
    QAbstractButton::focusOutEvent(event);
}

void SButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: no click on its release, but it still moves the control
    // and toggles `checked` like any press.
    if (event->button() == Qt::LeftButton) {
        const QPointer<SButton> self(this);
        emit doubleClicked();
        if (!self)
            return; // the handler closed the control's window for good
    }
    press();
}
