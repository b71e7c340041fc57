// Renders every button style of the program's windows, on their window backgrounds, into one PNG.
// Usage: pd-button-gallery OUTPUT.png   (runs on the offscreen platform unless told otherwise)

#include "controls/SButton.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

// One window's button settings: color goes to SetColor, the numeric fields go to the matching
// shading setters, and font becomes the caption colour.
struct Style {
    TColor color;
    int bevel;
    int sphereHeight;
    float ambient;
    float mirror;
    float phong;
    QColor font;
};

// Caption colours; orange is also the colour panel() uses for the window frame and the title text.
const QColor aqua(0, 255, 255);
const QColor yellow(255, 255, 0);
const QColor orange(255, 179, 0);

// The settings each window gives its buttons.
const Style optionsStyle{12221788, 7, 5, 0.5f, 0.5f, 20, aqua};
const Style hideStyle{30464, 7, 5, 0.6f, 0.7f, 20, aqua};
const Style closeStyle{0x00000080, 7, 5, 0.6f, 0.7f, 20, aqua};
const Style aboutStyle{0x00008000, 7, 5, 0.6f, 0.7f, 20, aqua};
// The dialog buttons use a larger bevel (9) and sphere height (6) with yellow captions; OK and
// Cancel differ only in colour and ambient.
const Style okStyle{25600, 9, 6, 0.7f, 0.8f, 20, yellow};
const Style cancelStyle{16319, 9, 6, 0.4f, 0.8f, 20, yellow};
// The message box button reuses the OK colour but has a lower mirror value, Phong 10 instead of
// 20, and aqua captions.
const Style boxStyle{25600, 9, 6, 0.7f, 0.5f, 10, aqua};

// The size is set in pixels rather than points, so the caption height does not depend on the
// screen's DPI.
QFont arialBold13()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// Builds one button as a child of parent, so it is drawn and freed with its panel; by default it
// is a plain push button, unchecked.
SButton *button(QWidget *parent, const Style &s, QRect geometry, const QString &caption, bool checkBox = false,
                bool checked = false)
{
    auto *b = new SButton(parent);
    b->setFont(arialBold13());
    b->setFontColor(s.font);
    b->setGeometry(geometry);
    b->SetColor(s.color);
    b->SetBevel(s.bevel);
    b->SetSphereHeight(s.sphereHeight);
    b->SetAmbient(s.ambient);
    b->SetMirror(s.mirror);
    b->SetPhong(s.phong);
    b->SetIsCheckBox(checkBox);
    // checked is written directly as a field, and update() then schedules a repaint so the new
    // state is drawn.
    b->checked = checked;
    b->update();
    b->setCaption(caption);
    return b;
}

// A window's background with an orange frame and a brown title bar, as the program draws them.
QWidget *panel(QWidget *parent, QRect geometry, QColor background, const QString &title)
{
    // The panel fills its own background with the given colour. A transparent label covering the
    // whole area draws the 1 px frame, and a second label 16 px high draws the title bar.
    auto *w = new QWidget(parent);
    w->setGeometry(geometry);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
    auto *frame = new QLabel(w);
    frame->setGeometry(0, 0, geometry.width(), geometry.height());
    frame->setStyleSheet(QStringLiteral("border: 1px solid rgb(255,179,0); background: transparent;"));
    auto *bar = new QLabel(title, w);
    // Inset by 1 px at the left, top and right so the frame's border stays visible around the bar.
    bar->setGeometry(1, 1, geometry.width() - 2, 16);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFont(arialBold13());
    bar->setStyleSheet(QStringLiteral("background: rgb(128,64,0); color: rgb(255,179,0);"));
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    // Picks offscreen only when the environment names no platform. This has to happen before
    // QApplication is built, because the platform is chosen when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication is built, because QApplication first strips the arguments Qt
    // recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    QWidget sheet;
    // 830×330 fits the layout: the options panel spans x 10 to 410 and the right column x 420 to
    // 820, with a 10 px margin at the right and bottom.
    sheet.setFixedSize(830, 330);
    sheet.setAutoFillBackground(true);
    QPalette sheetPal = sheet.palette();
    sheetPal.setColor(QPalette::Window, QColor(24, 24, 24));
    sheet.setPalette(sheetPal);

    // Options window: background R 47 G 31 B 0.
    QWidget *options = panel(&sheet, {10, 10, 400, 310}, QColor(47, 31, 0), QStringLiteral("Options window"));
    button(options, optionsStyle, {10, 28, 73, 23}, QStringLiteral("Browse"));
    button(options, optionsStyle, {10, 60, 375, 23}, QStringLiteral("Change Every Hour"));
    // The same caption twice, checked and then unchecked, so both check-box states appear one
    // above the other.
    button(options, optionsStyle, {10, 92, 375, 23}, QStringLiteral("Stretch wallpaper to fit the screen"), true, true);
    button(options, optionsStyle, {10, 124, 375, 23}, QStringLiteral("Stretch wallpaper to fit the screen"), true, false);
    button(options, optionsStyle, {10, 156, 178, 24}, QStringLiteral("Get Cool Wallpapers"));
    button(options, optionsStyle, {260, 156, 124, 24}, QStringLiteral("Preview"));
    button(options, optionsStyle, {10, 186, 178, 24}, QStringLiteral("About / Help"));
    button(options, optionsStyle, {260, 186, 124, 24}, QStringLiteral("Install"));
    button(options, optionsStyle, {49, 220, 300, 24}, QStringLiteral("Upgrade to Pellucarion Full version!"));
    button(options, hideStyle, {216, 276, 80, 24}, QStringLiteral("Hide"));
    button(options, closeStyle, {304, 276, 80, 24}, QStringLiteral("Close"));

    // About and full-edition windows: black.
    QWidget *about = panel(&sheet, {420, 10, 400, 100}, Qt::black, QStringLiteral("About / Full edition"));
    button(about, aboutStyle, {10, 30, 108, 25}, QStringLiteral("Home"));
    button(about, aboutStyle, {146, 30, 108, 25}, QStringLiteral("Help"));
    button(about, aboutStyle, {282, 30, 108, 25}, QStringLiteral("Online Help"));
    button(about, aboutStyle, {10, 66, 216, 25}, QStringLiteral("Try it now for FREE"));
    button(about, aboutStyle, {282, 66, 108, 25}, QStringLiteral("No, later"));

    // Directory dialog: black.
    QWidget *dialog = panel(&sheet, {420, 120, 271, 70}, Qt::black, QStringLiteral("Directory dialog"));
    button(dialog, okStyle, {14, 34, 117, 23}, QStringLiteral("OK"));
    button(dialog, cancelStyle, {140, 34, 117, 23}, QStringLiteral("Cancel"));

    // Message box: black.
    QWidget *box = panel(&sheet, {420, 200, 389, 70}, Qt::black, QStringLiteral("Message box"));
    button(box, boxStyle, {146, 34, 103, 23}, QStringLiteral("Close"));

    // grab() renders the sheet with all its child panels into a pixmap, which is then converted to
    // an image for saving.
    sheet.show();
    const QImage shot = sheet.grab().toImage();
    // The file's suffix chooses the image format; a failed save exits with 1, which is different
    // from the usage error's 2.
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
