#include "dialogs/HouseStyle.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <exception>

namespace house {

QFont arial(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

ButtonLook greenLook() { return ButtonLook{QColor(0, 128, 0), 7, 5, 0.6, 0.7, 20, aqua}; }

namespace {

// Stand-in for the shaded button until the controls library provides it.
class PlaceholderButton : public QPushButton {
public:
    PlaceholderButton(const QString &caption, const ButtonLook &look, QWidget *parent)
        : QPushButton(caption, parent)
    {
        setFlat(true);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: %3px;"
                                     " border: none; text-align: center; }")
                          .arg(look.color.name(), look.fontColor.name())
                          .arg(look.bevel));
    }
};

ErrorReporter &reporterSlot()
{
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

QWidget *makeButton(QWidget *parent, const QRect &geometry, const QString &caption, const ButtonLook &look,
                    const QString &hint, std::function<void()> onClick, bool checkBox)
{
    auto *b = new PlaceholderButton(caption, look, parent);
    b->setGeometry(geometry);
    b->setFont(arial(13, true));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    if (checkBox)
        b->setCheckable(true);
    if (onClick)
        QObject::connect(b, &QPushButton::clicked, b, [fn = std::move(onClick)] { guard(fn); });
    return b;
}

void onDoubleClick(QWidget *, std::function<void()>) {}

QString buttonCaption(const QWidget *button) { return static_cast<const QPushButton *>(button)->text(); }

void setButtonCaption(QWidget *button, const QString &caption)
{
    static_cast<QPushButton *>(button)->setText(caption);
}

bool buttonChecked(const QWidget *button) { return static_cast<const QPushButton *>(button)->isChecked(); }

void setButtonChecked(QWidget *button, bool checked)
{
    static_cast<QPushButton *>(button)->setChecked(checked);
    button->update();
}

QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text, const QFont &font, const QColor &color)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel *makeTitle(QWidget *parent, const QRect &geometry, const QString &text, const QColor &background,
                  const QFont &font, const QColor &color, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Window, background);
    l->setPalette(p);
    l->setGeometry(geometry);
    return l;
}

bool dragWindow(QWidget *window, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QWidget *top = window->window();
    if (QWindow *handle = top->windowHandle(); handle && handle->startSystemMove()) {
        event->accept();
        return true;
    }
    return false;
}

void drawFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    painter.save();
    painter.setPen(QPen(color, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
}

void setErrorReporter(ErrorReporter reporter) { reporterSlot() = std::move(reporter); }

void reportError(const QString &message)
{
    if (reporterSlot())
        reporterSlot()(message);
    else
        qWarning("%s", qPrintable(message));
}

void guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportError(QStringLiteral("An unknown error occurred."));
    }
}

BorderlessDialog::BorderlessDialog(QWidget *owner, int width, int height, const QColor &frameColor,
                                   const QColor &background)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), frameColor_(frameColor), background_(background)
{
    setModal(true);
    setFixedSize(width, height);
    setFont(arial(13, false));
}

void BorderlessDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    drawFrame(p, rect(), frameColor_);
}

void BorderlessDialog::mousePressEvent(QMouseEvent *event)
{
    if (!dragWindow(this, event))
        QDialog::mousePressEvent(event);
}

void BorderlessDialog::showEvent(QShowEvent *event)
{
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace house
