/*
 * Builds the program's modal message box: a maroon title bar, a WrapLabel that lays the text out
 * centred and word-wrapped on a fixed width, and a Close button. WrapLabel::setText fixes the
 * label's height from its line count. showEvent then runs FormShow, which moves the button under
 * the label and sets the window's height, so the text has to be set before the box is shown. The
 * global SBox is set by each box's constructor and cleared by its destructor. showMessageBox
 * drives this whole sequence on a stack object and returns once the modal loop ends.
 */
#include "dialogs/SBox.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

// Set by each TSBox constructor; a destructor clears it only while it still names that box.
TSBox *SBox = nullptr;

namespace {
// Assistive tools read the message as static text, named by the text itself.
QAccessibleInterface *wrapLabelAccessible(const QString &className, QObject *object)
{
    // Only WrapLabel widgets are wrapped; returning nullptr leaves every other class to Qt's other
    // factories and its defaults.
    if (className == QLatin1String("WrapLabel") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}
} // namespace

WrapLabel::WrapLabel(QWidget *parent, int x, int y, int width) : QWidget(parent)
{
    // The comma expression installs the factory on the first WrapLabel built; the function-local
    // static makes that happen only once per process.
    static const bool accessible = (QAccessible::installFactory(wrapLabelAccessible), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_TransparentForMouseEvents); // presses drag the window
    // Starts one line high; setText grows it to the wrapped height.
    setGeometry(x, y, width, lineHeight);
}

void WrapLabel::setText(const QString &text)
{
    text_ = text;
    setAccessibleName(text);
    // The height is lineCount times 16, so a three-line message gets 48 pixels; FormShow reads
    // this height to place the button.
    setFixedHeight(lineCount() * lineHeight);
    update();
}

QStringList WrapLabel::wrappedLines() const
{
    QStringList lines;
    QString text = text_;
    // QTextLayout breaks lines at QChar::LineSeparator, not at '\n', so explicit breaks are
    // converted to keep them as hard line ends.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Every line may use the full widget width; trimming afterwards removes the spaces a wrap
        // leaves at a line's ends, which would otherwise shift the centred text.
        line.setLineWidth(width());
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// At least one line, so an empty text still keeps the label one line high.
int WrapLabel::lineCount() const { return std::max<int>(1, static_cast<int>(wrappedLines().size())); }

void WrapLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    int y = 0;
    // Lines are recomputed on every paint from the current width and font; each is centred in its
    // own 16-pixel band.
    for (const QString &line : wrappedLines()) {
        p.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

TSBox::TSBox(QWidget *owner) : BorderlessDialog(owner, 389, 182, house::orange)
{
    setObjectName(QStringLiteral("SBox"));
    LabelCaption = house::makeTitle(this, QRect(1, 1, 387, 16), QString(), house::maroon, house::arial(13, true),
                                    house::orange);
    LabelText = new WrapLabel(this, 8, 24, 370);
    LabelText->setFont(house::arial(13, true));
    QPalette pal = LabelText->palette();
    pal.setColor(QPalette::WindowText, house::aqua);
    LabelText->setPalette(pal);
    house::ButtonLook look{QColor(0, 100, 0), 9, 6, 0.7, 0.5, 10, house::aqua};
    SButton1 = house::makeButton(this, QRect(146, 154, 103, 23), tr("Close"), look, QString(),
                                 [this] { SButton1Click(); });
    // Focus starts on Close, so the keyboard reaches it at once.
    SButton1->setFocus();
    SBox = this;
}

TSBox::~TSBox()
{
    if (SBox == this)
        SBox = nullptr;
}

void TSBox::FormShow()
{
    // Example: a two-line text is 32 pixels high at y 24, which would put the button at 76; the
    // floor raises it to 80, and the window becomes 80 + 23 + 20 = 123 pixels high.
    int top = LabelText->y() + LabelText->height() + 20;
    if (top < 80)
        top = 80;
    SButton1->move(SButton1->x(), top);
    setFixedHeight(top + SButton1->height() + 20);
}

void TSBox::SButton1Click() { close(); }

void TSBox::showEvent(QShowEvent *event)
{
    // Layout runs before the base class centres the window, so the centring uses the final height.
    FormShow();
    BorderlessDialog::showEvent(event);
}

void TSBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Goes through guard like a mouse click, so an exception from the handler is reported
        // instead of leaving the event handler.
        house::guard([this] { SButton1Click(); });
        return;
    default:
        BorderlessDialog::keyPressEvent(event);
    }
}

void showMessageBox(const QString &caption, const QString &text, QWidget *owner)
{
    // A stack object: the box is destroyed, and SBox cleared if it still names it, as soon as exec
    // returns.
    TSBox box(owner);
    box.LabelCaption->setText(caption);
    box.setWindowTitle(caption); // for the window list and for tools that find windows by name
    box.LabelText->setText(text);
    // A box over an always-on-top owner has to stay on top as well, or it could open behind that
    // owner.
    if (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}
