#include "app/FormCalendar.h"

#include "compositor/Compositor.h"
#include "wallpaper/StandardEnvironment.h"
#include "imaging/Decoder.h"
#include "imaging/Resize.h"
#include "settings/Config.h"
#include "settings/Options.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

TFormCalendar *FormCalendar = nullptr;

namespace {

constexpr int rowTop = 28;
constexpr int rowPitch = 32;
constexpr int labelLeft = 12;
constexpr int buttonLeft = 118;
constexpr int buttonWidth = 220;
constexpr int buttonHeight = 23;
constexpr int previewLeft = buttonLeft + buttonWidth + 14;
constexpr int previewWidth = 256;  // the screen's shape, at most this wide ...
constexpr int previewHeight = 192; // ... and this high
constexpr int windowWidth = previewLeft + previewWidth + 2 + 12;

// What part of picture a centred, unscaled wallpaper of width x height shows: larger pictures are
// cut to it, so that the preview does not copy a photograph's hidden margins at every change.
Picture visiblePart(Picture picture, int width, int height)
{
    const std::int32_t w = std::min(picture.width, width), h = std::min(picture.height, height);
    if (w == picture.width && h == picture.height)
        return picture;
    // The same offsets as the composer's: (canvas - picture) / 2, truncated toward zero.
    const std::int32_t left = -std::min(0, (width - picture.width) / 2);
    const std::int32_t top = -std::min(0, (height - picture.height) / 2);
    Picture part = Picture::allocate(w, h);
    for (std::int32_t r = 0; r < h; ++r)
        std::memcpy(part.pictureRow(r), picture.pictureRow(top + r) + std::size_t(left) * 4, part.stride());
    return part;
}

Picture backdrop(int width, int height)
{
    Picture p = Picture::allocate(width, height);
    for (std::int32_t r = 0; r < height; ++r) {
        std::uint8_t *px = p.bufferRow(r);
        for (std::int32_t x = 0; x < width; ++x, px += 4) {
            px[0] = 120; // blue, green, red: a dusk blue that shows the darkening
            px[1] = 84;
            px[2] = 52;
            px[3] = 255;
        }
    }
    return p;
}

} // namespace

const std::vector<TFormCalendar::Row> &TFormCalendar::rows()
{
    static const std::vector<Row> table = {
        {QT_TR_NOOP("Week starts on"), &weekStartSetting,
         {QT_TR_NOOP("Sunday"), QT_TR_NOOP("Monday"), QT_TR_NOOP("As the language has it")},
         QT_TR_NOOP("Click for the first day of the week")},
        {QT_TR_NOOP("Week numbers"), &weekNumbersSetting, {QT_TR_NOOP("Show ISO week numbers")},
         QT_TR_NOOP("Click to switch week numbers")},
        {QT_TR_NOOP("Corner"), &calendarCornerSetting,
         {QT_TR_NOOP("Top right"), QT_TR_NOOP("Top left"), QT_TR_NOOP("Bottom right"), QT_TR_NOOP("Bottom left")},
         QT_TR_NOOP("Click to move the calendar to the next corner")},
        {QT_TR_NOOP("Size"), &calendarSizeSetting, {"40 %", "60 %", "80 %", "100 %"},
         QT_TR_NOOP("Click to change the calendar's size")},
    };
    return table;
}

TFormCalendar::TFormCalendar(QWidget *owner)
    : BorderlessDialog(owner, windowWidth, 100, house::orange, house::optionsBrown)
{
    setObjectName(QStringLiteral("FormCalendar"));
    setWindowTitle(tr("Calendar options"));
    const QFont regular = house::arial(13, false);
    Label1 = house::makeTitle(this, QRect(1, 1, windowWidth - 2, 16), tr("Calendar options"),
                              house::titleBrown, house::arial(13, true), house::orange);

    const house::ButtonLook blue{QColor(92, 125, 186), 7, 5, 0.5, 0.5, 20, house::aqua};
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        const int top = rowTop + int(i) * rowPitch;
        labels.push_back(
            house::makeLabel(this, labelLeft, top + 4, tr(row.label), regular, house::aqua));
        QWidget *button = house::makeButton(this, QRect(buttonLeft, top, buttonWidth, buttonHeight), QString(), blue,
                                            tr(row.hint), [this, i] { rowClick(i); },
                                            row.setting->onOff());
        if (row.setting->onOff())
            house::showOffAsEmptyBox(button);
        if (!row.setting->onOff())
            house::onDoubleClick(button, [this, i] { rowClick(i); }); // as the policy bar: two steps
        buttons.push_back(button);
    }

    const int rowsBottom = rowTop + int(rows().size()) * rowPitch;
    const int closeTop = std::max(rowsBottom, rowTop + previewHeight + 2) + 10;
    SButtonClose = house::makeButton(this, QRect(windowWidth - 12 - 80, closeTop, 80, 24), tr("Close"),
                                     house::ButtonLook{QColor(0, 119, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                     tr("Close Calendar options"), [this] { SButtonCloseClick(); });
    setFixedHeight(closeTop + 24 + 10);
    // Under the rows, beside Close: the window in use tells its own failures.
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setGeometry(labelLeft, rowsBottom + 4, buttonLeft + buttonWidth - labelLeft, height() - 10 - rowsBottom - 4);
    LabelStatus->setFont(regular);
    LabelStatus->setWordWrap(true);
    LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette statusPalette = LabelStatus->palette();
    statusPalette.setColor(QPalette::WindowText, house::orange);
    LabelStatus->setPalette(statusPalette);
    previewRect_ = QRect(previewLeft + 1, rowTop + 1, previewWidth, previewHeight);
    settingsToControls();
    FormCalendar = this;
}

TFormCalendar::~TFormCalendar()
{
    if (FormCalendar == this)
        FormCalendar = nullptr;
}

void TFormCalendar::settingsToControls()
{
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        const int value = optionIndex(*row.setting, Config);
        if (row.setting->onOff()) {
            house::setButtonCaption(buttons[i], tr(row.captions.at(0)));
            house::setButtonChecked(buttons[i], value != 0);
        } else {
            house::setButtonCaption(buttons[i], tr(row.captions.at(std::size_t(value))));
        }
    }
}

void TFormCalendar::setPreview(const std::string &picture, const InstallEnvironment &env)
{
    env_ = env;
    const int width = std::max(env.screen.width(), 1), height = std::max(env.screen.height(), 1);
    // The shape of the screen, within the preview's box.
    const double scale = std::min(double(previewWidth) / width, double(previewHeight) / height);
    previewRect_.setSize(QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale))));

    picture_ = Picture();
    pictureProblem_.clear();
    if (!picture.empty()) {
        try {
            Picture decoded = decodeFile(picture);
            const Fit fit = fitPicture(decoded.width, decoded.height, width, height, env.stretch, env.screen);
            if (fit.mode == FitMode::Centred)
                picture_ = visiblePart(std::move(decoded), width, height);
            else if (fit.width != decoded.width || fit.height != decoded.height)
                picture_ = resizeBilinear(decoded, fit.width, fit.height);
            else
                picture_ = std::move(decoded);
        } catch (const std::exception &e) {
            // The backdrop still shows what the settings do; the line says why the picture is not there.
            picture_ = Picture();
            //: %1 is the picture's path, %2 the decoder's own words (English).
            pictureProblem_ = QString::fromLocal8Bit(pictureErrorLine(tr("Cannot show %1 in the preview: %2"), picture, e.what()));
        }
    }
    if (picture_.isNull())
        picture_ = backdrop(width, height);
    showStatus();
    renderPreview();
}

void TFormCalendar::composePreview()
{
    if (picture_.isNull())
        return;
    const ComposeContext context = wallpaperContext(env_, env_.screen);
    const QImage wallpaper = composeDecodedWallpaper(picture_, env_.screen.width(), env_.screen.height(), context);
    // At the screen's device pixels, so that a screen of scale 2 shows it sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize device(std::max(1, int(std::lround(previewRect_.width() * ratio))),
                       std::max(1, int(std::lround(previewRect_.height() * ratio))));
    preview_ = wallpaper.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    preview_.setDevicePixelRatio(ratio);
}

void TFormCalendar::renderPreview()
{
    composePreview();
    update();
}

void TFormCalendar::showStatus()
{
    QStringList lines;
    for (const QString *line : {&pictureProblem_, &saveProblem_, &redrawProblem_})
        if (!line->isEmpty())
            lines << *line;
    LabelStatus->setText(lines.join(QLatin1Char('\n')));
}

void TFormCalendar::rowClick(std::size_t row)
{
    const Row &r = rows().at(row);
    const OptionSetting &setting = *r.setting;
    if (setting.onOff())
        setting.set(Config, house::buttonChecked(buttons[row]) ? 1 : 0);
    else
        setting.set(Config, (optionIndex(setting, Config) + 1) % std::int32_t(setting.words.size()));
    settingsToControls();
    renderPreview();
    // Saved before the redraw, which may fail on its own (a desktop that refuses, say).
    saveProblem_.clear();
    if (!Config.saveOption(setting))
        saveProblem_ = tr("The setting could not be saved to %1. It stays in effect until the program ends.")
                           .arg(QSettings(QString::fromUtf8(organizationName), QString::fromUtf8(productName)).fileName());
    redrawProblem_.clear();
    showStatus();
    if (onChange)
        onChange([self = QPointer<TFormCalendar>(this)](const QString &failure) {
            if (self) {
                self->redrawProblem_ = failure;
                self->showStatus();
            } else if (!failure.isEmpty()) {
                // Closed meanwhile: told as any other job's failure, once the job has ended.
                QTimer::singleShot(0, qApp, [failure] { house::reportError(failure); });
            }
        });
}

void TFormCalendar::SButtonCloseClick() { close(); }

void TFormCalendar::paintEvent(QPaintEvent *event)
{
    BorderlessDialog::paintEvent(event);
    // Moved to a screen of another scale: the preview at its device pixels.
    if (!preview_.isNull() && preview_.devicePixelRatio() != devicePixelRatioF())
        composePreview();
    QPainter p(this);
    if (!preview_.isNull())
        p.drawImage(previewRect_.topLeft(), preview_);
    house::drawFrame(p, previewRect_.adjusted(-1, -1, 1, 1), house::aqua);
}
