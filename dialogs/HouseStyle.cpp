/*
 * Shared look and behaviour for the dialogs. It provides font choosers, factories for labels,
 * title strips and SButton buttons returned as plain QWidget pointers, a focus ring for lists, a
 * frame painter, and an error path. That path runs through a replaceable reporter, with guard
 * turning handler exceptions into reports. The button accessors static_cast their QWidget to
 * SButton, so they expect widgets made by makeButton. BorderlessDialog is a fixed-size, frameless,
 * window-modal dialog: it paints its own background and frame, centres itself on a screen when
 * shown, and can be dragged.
 */
#include "dialogs/HouseStyle.h"

#include "controls/SButton.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <exception>

namespace house {

// The family list lets Liberation Sans stand in where Arial is missing. Pixel sizes keep the
// layouts' fixed geometry independent of the screen's DPI.
QFont arial(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

namespace {

// Chinese depends on the script: Traditional Han gives TraditionalChinese, any other script
// SimplifiedChinese. Languages not listed fall back to Latin.
QFontDatabase::WritingSystem writingSystemOf(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Japanese:
        return QFontDatabase::Japanese;
    case QLocale::Korean:
        return QFontDatabase::Korean;
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QFontDatabase::TraditionalChinese
                                                                : QFontDatabase::SimplifiedChinese;
    default:
        return QFontDatabase::Latin;
    }
}

} // namespace

bool monospaced(const QFont &font)
{
    // Qt calls a font fixed-pitch only when fontconfig says "mono"; IPAGothic is "dual" (half and
    // full widths), monospaced all the same for every Latin letter.
    const QFontMetricsF m(font);
    // A font whose 'i' and 'M' advances are equal is treated as monospaced.
    return qFuzzyCompare(m.horizontalAdvance(QLatin1Char('i')), m.horizontalAdvance(QLatin1Char('M')));
}

QFont sansSerif(int pixelSize, bool bold, const QLocale &locale)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // A proportional generic sans face is returned as it is; the search below runs only when that
    // face turns out monospaced.
    if (!monospaced(f))
        return f;
    // The well-made faces first, then any proportional one that writes the language.
    const QFontDatabase::WritingSystem system = writingSystemOf(locale);
    QStringList candidates{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
                           QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
                           QStringLiteral("TakaoPGothic"),     QStringLiteral("VL PGothic"),
                           QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                           QStringLiteral("Noto Sans CJK KR"), QStringLiteral("WenQuanYi Micro Hei"),
                           QStringLiteral("Droid Sans Fallback"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("Liberation Sans")};
    // All families that write the locale's script are appended after the preferred names, so any
    // proportional one can serve as a fallback.
    const QStringList writers = QFontDatabase::families(system);
    candidates += writers;
    for (const QString &family : std::as_const(candidates)) {
        // Preferred names that do not write the locale's script are skipped, so the Japanese faces
        // are not chosen for a Korean locale.
        if (!writers.contains(family))
            continue;
        QFont candidate(family);
        candidate.setPixelSize(pixelSize);
        candidate.setBold(bold);
        // Comparing QFontInfo's family with the requested one rejects a family the font system
        // only substituted for another.
        if (QFontInfo(candidate).family() == family && !monospaced(candidate))
            return candidate;
    }
    // If no proportional candidate is found, the monospaced generic face is kept.
    return f;
}

ButtonLook greenLook() { return ButtonLook{QColor(0, 128, 0), 7, 5, 0.6, 0.7, 20, aqua}; }

namespace {

// Packs red into the low byte, green into the next and blue into the third: QColor(0,128,0) gives
// 128 << 8 = 32768.
TColor toTColor(const QColor &c) { return c.red() | c.green() << 8 | c.blue() << 16; }

ErrorReporter &reporterSlot()
{
    // The reporter is a function-local static, created on first use and empty until
    // setErrorReporter stores one.
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

// The button is returned as a QWidget, so callers do not depend on SButton. Every button starts
// unchecked, and an empty hint adds no tooltip.
QWidget *makeButton(QWidget *parent, const QRect &geometry, const QString &caption, const ButtonLook &look,
                    const QString &hint, std::function<void()> onClick, bool checkBox)
{
    auto *b = new SButton(parent);
    b->setGeometry(geometry);
    b->setFont(arial(13, true));
    b->setFontColor(look.fontColor);
    b->setCaption(caption);
    b->SetBevel(look.bevel);
    b->SetSphereHeight(look.sphereHeight);
    b->SetColor(toTColor(look.color));
    b->SetAmbient(static_cast<float>(look.ambient));
    b->SetMirror(static_cast<float>(look.mirror));
    b->SetPhong(static_cast<float>(look.phong));
    b->SetIsCheckBox(checkBox);
    b->SetChecked(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    // The click handler is moved into the connection and runs inside guard, so an exception thrown
    // by a handler is reported.
    if (onClick)
        QObject::connect(b, &SButton::clicked, b, [fn = std::move(onClick)] { guard(fn); });
    return b;
}

void onDoubleClick(QWidget *button, std::function<void()> handler)
{
    QObject::connect(static_cast<SButton *>(button), &SButton::doubleClicked, button,
                     [fn = std::move(handler)] { guard(fn); });
}

QString buttonCaption(const QWidget *button) { return static_cast<const SButton *>(button)->caption(); }

void setButtonCaption(QWidget *button, const QString &caption) { static_cast<SButton *>(button)->setCaption(caption); }

bool buttonChecked(const QWidget *button) { return static_cast<const SButton *>(button)->checked; }

void setButtonChecked(QWidget *button, bool checked)
{
    auto *b = static_cast<SButton *>(button);
    // checked is written directly, so update() is called to repaint the button with its new state.
    b->checked = checked;
    b->update();
}

void showOffAsEmptyBox(QWidget *button) { static_cast<SButton *>(button)->setOffMark(SButton::OffMark::EmptyBox); }

namespace {

// A sibling of the list, made gap + width larger on every side and masked to a ring, so only the
// border is painted and the list stays visible. It ignores the mouse and never takes focus. It
// tracks the list through an event filter and lets every event pass.
class FocusFrame : public QWidget {
public:
    FocusFrame(QWidget *list, const QColor &color, int gap, int width)
        : QWidget(list->parentWidget()), list_(list), color_(color), gap_(gap), width_(width)
    {
        setObjectName(list->objectName() + QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        list->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), color_); // the mask leaves the ring
    }

private:
    void follow()
    {
        // With gap 1 and width 2, the frame reaches 3 px beyond the list on each side. The mask
        // removes everything more than 2 px inside its edge, leaving a 2 px ring with a 1 px gap.
        const int out = gap_ + width_;
        setGeometry(list_->geometry().adjusted(-out, -out, out, out));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(width_, width_, -width_, -width_)));
        // The ring shows only when the list is visible and focused, and the window's last focus
        // change came from the keyboard.
        const bool shown = list_->isVisible() && list_->hasFocus()
            && list_->window()->testAttribute(Qt::WA_KeyboardFocusChange);
        setVisible(shown);
        // stackUnder keeps the ring below the list where the two overlap.
        if (shown)
            stackUnder(list_);
    }

    QWidget *list_;
    QColor color_;
    int gap_, width_;
};

} // namespace

// The frame is owned by the list's parent and is not stored anywhere; it lives as long as that
// parent.
void showFocusFrame(QWidget *list, const QColor &color, int gap, int width) { new FocusFrame(list, color, gap, width); }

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
    // Without autoFillBackground, a QLabel does not paint the Window colour, and the title strip
    // would show the dialog's background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Window, background);
    l->setPalette(p);
    l->setGeometry(geometry);
    return l;
}

// Returns false for any button other than the left, so the caller passes the event on. Otherwise
// it returns true and handles the drag.
bool WindowDragger::press(QWidget *window, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QWidget *top = window->window();
    following_ = false;
    // When the platform starts a system move, the window is moved by the platform and following_
    // stays false, so move() and release() ignore the events.
    if (QWindow *handle = top->windowHandle(); handle && handle->startSystemMove()) {
        event->accept();
        return true;
    }
    following_ = true;
    // The offset is the cursor minus the window position. With the cursor at (500,300) and the
    // window at (400,250) it is (100,50); when the cursor reaches (520,310), the window moves to
    // (420,260).
    offset_ = event->globalPosition().toPoint() - top->pos();
    event->accept();
    return true;
}

bool WindowDragger::move(QWidget *window, QMouseEvent *event)
{
    // Events arriving after the left button is released, or when no drag is in progress, go back
    // to the caller.
    if (!following_ || !(event->buttons() & Qt::LeftButton))
        return false;
    window->window()->move(event->globalPosition().toPoint() - offset_);
    event->accept();
    return true;
}

bool WindowDragger::release(QMouseEvent *event)
{
    if (!following_ || event->button() != Qt::LeftButton)
        return false;
    following_ = false;
    event->accept();
    return true;
}

void drawFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    // Filled strips rather than a cosmetic pen: a pen of width 0 is one device pixel, half the
    // frame on a screen of scale 2.
    if (r.isEmpty())
        return;
    // QRect's right() and bottom() are left + width - 1 and top + height - 1. For (0,0,440,160),
    // the strips lie on row 159 and column 439, inside r.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

void setErrorReporter(ErrorReporter reporter) { reporterSlot() = std::move(reporter); }

void reportError(const QString &message)
{
    // When no reporter is set, the message goes to qWarning; the "%s" format prints it literally.
    if (reporterSlot())
        reporterSlot()(message);
    else
        qWarning("%s", qPrintable(message));
}

// No exception leaves guard, so it can wrap any slot or callback.
void guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        // The message is decoded as local 8-bit, matching how DirectoryListBox::setDirectory
        // encodes its exception text.
        reportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("house", "An unknown error occurred."));
    }
}

// Qt::Dialog with FramelessWindowHint drops the system frame and title bar, so the dialog paints
// its own frame and handles dragging itself.
BorderlessDialog::BorderlessDialog(QWidget *owner, int width, int height, const QColor &frameColor,
                                   const QColor &background)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), frameColor_(frameColor), background_(background)
{
    // Modal to the program's windows only: the tray icon and its menu stay usable meanwhile.
    setWindowModality(Qt::WindowModal);
    // The fixed size makes the derived dialogs' absolute child geometry valid; the regular Arial
    // becomes the default font for their children.
    setFixedSize(width, height);
    setFont(arial(13, false));
}

void BorderlessDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background is filled first and the 1 px frame painted over its outermost pixels.
    p.fillRect(rect(), background_);
    drawFrame(p, rect(), frameColor_);
}

// Presses on the dialog itself, or ones a child ignores and passes up, start a drag; a press that
// is not handled goes to QDialog.
void BorderlessDialog::mousePressEvent(QMouseEvent *event)
{
    if (!dragger_.press(this, event))
        QDialog::mousePressEvent(event);
}

void BorderlessDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragger_.move(this, event))
        QDialog::mouseMoveEvent(event);
}

void BorderlessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragger_.release(event))
        QDialog::mouseReleaseEvent(event);
}

void BorderlessDialog::showEvent(QShowEvent *event)
{
    // The window is centred on the parent's screen, or on the primary screen when it has no
    // parent, using the full screen geometry. A 440×160 dialog on a 1920×1080 screen at the origin
    // goes to (740,460).
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace house
