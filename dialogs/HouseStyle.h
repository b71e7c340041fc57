#pragma once
// The program's look shared by its windows: colours, fonts, the shaded buttons, borderless
// windows that move when dragged by their background, and the one place where errors raised in
// handlers are reported.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QMouseEvent;
class QPainter;

namespace house {

inline const QColor orange{255, 179, 0};      // window frames, title text
inline const QColor titleBrown{128, 64, 0};   // title bars
inline const QColor aqua{0, 255, 255};        // body text, button captions
inline const QColor optionsBrown{47, 31, 0};  // background of the options window
inline const QColor maroon{128, 0, 0};
inline const QColor teal{0, 128, 128};

// Arial at a pixel size; Liberation Sans stands in for it where Arial is missing.
QFont arial(int pixelSize, bool bold);
// The desktop's sans-serif face at a pixel size, always a proportional one. For some languages
// fontconfig's sans-serif is a monospaced face (IPAGothic for Japanese); then a proportional
// face that writes the language of `locale` is taken instead.
QFont sansSerif(int pixelSize, bool bold, const QLocale &locale = QLocale());
// Every character of the same width.
bool monospaced(const QFont &font);

// How one shaded button looks.
struct ButtonLook {
    QColor color;
    int bevel = 7;
    int sphereHeight = 5;
    double ambient = 0.5;
    double mirror = 0.5;
    double phong = 20;
    QColor fontColor = aqua;
};

ButtonLook greenLook(); // About and full-edition windows

// A shaded push button (or check box) at its designed place; clicks run `onClick` guarded.
QWidget *makeButton(QWidget *parent, const QRect &geometry, const QString &caption, const ButtonLook &look,
                    const QString &hint, std::function<void()> onClick, bool checkBox = false);
void onDoubleClick(QWidget *button, std::function<void()> handler);
QString buttonCaption(const QWidget *button);
void setButtonCaption(QWidget *button, const QString &caption);
bool buttonChecked(const QWidget *button);
// Writes the check state without a click, then rebuilds the face.
void setButtonChecked(QWidget *button, bool checked);

// A check box that shows an empty box, not a cross, while off.
void showOffAsEmptyBox(QWidget *button);

// A frame round a list while the list has the focus, once the keyboard has moved the focus in
// its window (as the buttons show theirs): `gap` pixels off the list, `width` pixels wide, drawn
// on the list's parent, where it takes no clicks.
void showFocusFrame(QWidget *list, const QColor &color, int gap = 1, int width = 2);

// A label drawn on its window's surface: presses go through to the window, which then moves.
QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text, const QFont &font, const QColor &color);
// A fixed-size label with a filled background (title bars).
QLabel *makeTitle(QWidget *parent, const QRect &geometry, const QString &text, const QColor &background,
                  const QFont &font, const QColor &color, Qt::Alignment align = Qt::AlignCenter);

// Moves a borderless top-level window when it is dragged by its own surface (background,
// labels, frames): the window manager's move where it offers one, otherwise the window follows
// the pointer itself (no window manager, or one without the move request). Children that take
// the press themselves (buttons, fields, lists) never reach it.
class WindowDragger {
public:
    // Each returns true when it used the event.
    bool press(QWidget *window, QMouseEvent *event);
    bool move(QWidget *window, QMouseEvent *event);
    bool release(QMouseEvent *event);

private:
    bool following_ = false;
    QPoint offset_;
};

// A one-pixel hollow rectangle along the edges of `r` (one pixel of the window, whatever the scale).
void drawFrame(QPainter &painter, const QRect &r, const QColor &color);

// Errors raised inside handlers end up here; the main window installs the display.
using ErrorReporter = std::function<void(const QString &message)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const QString &message);
// Runs a handler; an exception it raises is reported and goes no further.
void guard(const std::function<void()> &handler);

// A borderless modal window in the house style: black (or given) background, a frame in
// `frameColor` round the client area, moved by dragging its background.
class BorderlessDialog : public QDialog {
    Q_OBJECT
public:
    BorderlessDialog(QWidget *owner, int width, int height, const QColor &frameColor,
                     const QColor &background = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Centres the window on the owner's screen when it is shown.
    void showEvent(QShowEvent *event) override;

private:
    QColor frameColor_;
    QColor background_;
    WindowDragger dragger_;
};

} // namespace house
