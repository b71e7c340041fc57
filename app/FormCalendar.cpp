/*
 * Builds the calendar options window: a column of option rows driven by the rows() table, a font
 * combo and colour buttons, a list of event sources with buttons to add, remove and mark them, a
 * status label, and a preview of the wallpaper in the screen's shape. Each handler changes Config
 * or the source list, saves it, refreshes the controls, recomposes the preview and then calls
 * redraw, which hands a callback to onChange. The preview shows a picture only once setPreview has
 * stored one together with the environment. Problems from decoding, reading sources, the secret
 * store, saving and redrawing are each kept in their own string, and showStatus joins them into
 * one label.
 */
#include "app/FormCalendar.h"

#include "calendar/Calendar.h"
#include "compositor/Compositor.h"
#include "controls/SButton.h"
#include "dialogs/FormAddress.h"
#include "dialogs/FormSelDir.h"
#include "events/Events.h"
#include "feeds/FeedFetcher.h"
#include "feeds/FeedSecrets.h"
#include "feeds/Feeds.h"
#include "wallpaper/StandardEnvironment.h"
#include "imaging/Decoder.h"
#include "imaging/Resize.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

// Set at the end of the constructor and cleared in the destructor only while it still points at
// that window, so destroying an older window leaves a newer one registered.
TFormCalendar *FormCalendar = nullptr;

namespace {

// Layout in pixels: a row's top is rowTop + index * rowPitch, so the eighth row (index 7) starts
// at 28 + 7 * 32 = 252.
constexpr int rowTop = 28;
constexpr int rowPitch = 32;
constexpr int labelLeft = 12;
constexpr int buttonLeft = 118;
constexpr int buttonWidth = 220;
constexpr int buttonHeight = 23;
// 118 + 220 + 14 = 352: the preview starts 14 pixels right of the buttons.
constexpr int previewLeft = buttonLeft + buttonWidth + 14;
constexpr int previewWidth = 256;  // the screen's shape, at most this wide ...
constexpr int previewHeight = 192; // ... and this high
// 352 + 256 + 2 + 12 = 622: the preview, its one-pixel frame on either side and a right margin.
constexpr int windowWidth = previewLeft + previewWidth + 2 + 12;
// The calendars under the rows: the list on the left, its buttons under the preview.
constexpr int sourcesListHeight = 88; // five entries
// (256 + 2 - 8) / 2 = 125: two buttons and an 8-pixel gap span the framed preview's width, from
// 352 to 610.
constexpr int sourcesButtonWidth = (previewWidth + 2 - 8) / 2;
// Marks a saved source whose days are drawn as holidays; the prefix stays in the settings and in
// each list item's data, and is stripped wherever the location itself is needed.
const QLatin1String holidaysPrefix("holidays:");

// Strips the prefix once: "holidays:/a/b.ics" gives "/a/b.ics", and a source without it comes back
// unchanged.
QString withoutHolidays(const QString &source)
{
    return source.startsWith(holidaysPrefix) ? source.mid(holidaysPrefix.size()) : source;
}

// A source as the list shows it: files and folders of the home folder from "~/", as a shell does.
QString shownLocation(const QString &source)
{
    const QString location = withoutHolidays(source);
    const QString home = QDir::homePath() + QLatin1Char('/');
    // With a home of "/home/u", the location "/home/u/cal.ics" is shown as "~/cal.ics"; a home of
    // "/" gives "//", which the size test leaves out, so paths are not rewritten then.
    return location.startsWith(home) && home.size() > 2 ? QStringLiteral("~/") + location.mid(home.size()) : location;
}

// What part of picture a centred, unscaled wallpaper of width x height shows: larger pictures are
// cut to it, so that the preview does not copy a photograph's hidden margins at every change.
Picture visiblePart(Picture picture, int width, int height)
{
    // The shown size is the picture clipped to the canvas; a picture that fits both ways is
    // returned as it is.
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

// An opaque picture of one colour at the screen's size, used when there is no picture or it fails
// to decode, so the preview still shows what the calendar settings do.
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

// Built once, on the first call. The texts are marked with QT_TR_NOOP and translated where they
// are shown. A row's position sets its button's place, its index in buttons and the index rowClick
// receives. An empty captions list (Months, Days ahead) makes rowCaption show the setting's own
// word for the value.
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
        {QT_TR_NOOP("Months"), &monthsSetting, {}, QT_TR_NOOP("Click for how many months it shows: this one and the next")},
        {QT_TR_NOOP("Agenda"), &agendaSetting,
         {QT_TR_NOOP("Off"), QT_TR_NOOP("Event titles"), QT_TR_NOOP("Days and times only")},
         QT_TR_NOOP("Click for what the list of coming events beside the calendar shows")},
        {QT_TR_NOOP("Days ahead"), &agendaDaysSetting, {},
         QT_TR_NOOP("Click for how many days the agenda looks ahead, today the first")},
        {QT_TR_NOOP("Legibility"), &legibilitySetting, {QT_TR_NOOP("Fixed"), QT_TR_NOOP("Auto")},
         QT_TR_NOOP("Click to let the picture choose the box's shade and the colours, so that the calendar stays legible")},
    };
    return table;
}

// Each entry ties a name to the ValueSetting whose Config field holds the chosen colour as text,
// and to the CalendarLook member that gives the colour in effect. The number of entries divides
// the colour row's width.
const std::vector<TFormCalendar::Colour> &TFormCalendar::colours()
{
    static const std::vector<Colour> table = {
        {QT_TR_NOOP("Month and year"), &titleColourSetting, &CalendarLook::title},
        {QT_TR_NOOP("Weekday names"), &weekdayColourSetting, &CalendarLook::weekday},
        {QT_TR_NOOP("Day numbers"), &digitColourSetting, &CalendarLook::digit},
        {QT_TR_NOOP("Today's frame"), &todayColourSetting, &CalendarLook::today},
        {QT_TR_NOOP("Holidays"), &holidayColourSetting, &CalendarLook::holiday},
        {QT_TR_NOOP("Days with events"), &eventColourSetting, &CalendarLook::event},
    };
    return table;
}

// For a row without captions, the setting's word at value is shown untranslated. An on/off row
// always shows its single caption, and the check state carries the value. Otherwise the caption at
// value is used, for example Corner with value 2 gives "Bottom right"; captions.at throws
// std::out_of_range for a value past the list.
QString TFormCalendar::rowCaption(const Row &row, int value)
{
    if (row.captions.empty())
        return QString::fromLatin1(row.setting->words[std::size_t(value)]);
    return tr(row.captions.at(row.setting->onOff() ? 0 : std::size_t(value)));
}

// The height of 100 given to the base is replaced by setFixedHeight below, once the rows and the
// list have fixed the bottom.
TFormCalendar::TFormCalendar(QWidget *owner)
    : BorderlessDialog(owner, windowWidth, 100, house::orange, house::optionsBrown)
{
    setObjectName(QStringLiteral("FormCalendar"));
    setWindowTitle(tr("Calendar options"));
    const QFont regular = house::arial(13, false);
    Label1 = house::makeTitle(this, QRect(1, 1, windowWidth - 2, 16), tr("Calendar options"),
                              house::titleBrown, house::arial(13, true), house::orange);

    const house::ButtonLook blue{QColor(92, 125, 186), 7, 5, 0.5, 0.5, 20, house::aqua};
    // Each row gets a label and a button at the same top, with an empty caption until
    // settingsToControls fills it in. On/off rows get a checkable button that looks like an empty
    // box when off. The other rows also step again on a double click; the lambda captures the row
    // index by value.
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

    // The font and the colours, in rows of their own under the others.
    const int fontTop = rowTop + int(rows().size()) * rowPitch;
    LabelFont = house::makeLabel(this, labelLeft, fontTop + 4, tr("Font"), regular, house::aqua);
    ComboFont = new QComboBox(this);
    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    ComboFont->setGeometry(buttonLeft, fontTop, buttonWidth, buttonHeight);
    ComboFont->setFont(regular);
    ComboFont->setToolTip(tr("The font the calendar is drawn in"));
    ComboFont->setAccessibleName(LabelFont->text());
    //: The calendar's own font, as designed.
    ComboFont->addItem(tr("Default"), QString());
    // Private families are the system's internal fonts and are not offered.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            ComboFont->addItem(family, family);
    QPalette comboPalette = ComboFont->palette();
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        comboPalette.setColor(role, house::optionsBrown);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        comboPalette.setColor(role, Qt::white);
    comboPalette.setColor(QPalette::Highlight, QColor(92, 125, 186));
    ComboFont->setPalette(comboPalette);
    // QComboBox::activated fires only on a choice by the user, not on the setCurrentIndex in
    // settingsToControls, so loading the settings neither saves nor redraws.
    connect(ComboFont, &QComboBox::activated, this, [this](int index) { house::guard([this, index] { ComboFontChange(index); }); });

    const int coloursTop = fontTop + rowPitch;
    LabelColours = house::makeLabel(this, labelLeft, coloursTop + 4, tr("Colours"), regular, house::aqua);
    constexpr int colourGap = 4;
    // (220 - 4 * 5) / 6 = 33 with integer division, so six buttons and five gaps take 218 of the
    // 220 pixels.
    const int colourWidth = (buttonWidth - colourGap * (int(colours().size()) - 1)) / int(colours().size());
    for (std::size_t i = 0; i < colours().size(); ++i) {
        QWidget *button = house::makeButton(
            this, QRect(buttonLeft + int(i) * (colourWidth + colourGap), coloursTop, colourWidth, buttonHeight), QString(),
            blue, tr("Click to choose the colour of: %1").arg(tr(colours()[i].name)), [this, i] { colourClick(i); });
        button->setAccessibleName(tr(colours()[i].name));
        colourButtons.push_back(button);
    }
    // On the row below the colour buttons, which is why rowsBottom counts two rows after
    // coloursTop.
    SButtonDesignedColours = house::makeButton(this, QRect(buttonLeft, coloursTop + rowPitch, buttonWidth, buttonHeight),
                                               tr("Designed colours"), blue,
                                               tr("Click to draw the calendar in its own colours again"),
                                               [this] { SButtonDesignedColoursClick(); });

    const int rowsBottom = coloursTop + 2 * rowPitch;
    // The list starts below whichever ends lower, the rows or the framed preview, plus 10: with
    // eight rows, coloursTop is 316 and rowsBottom 380, while the preview ends at 28 + 192 + 2 =
    // 222, so sourcesTop is 390.
    const int sourcesTop = std::max(rowsBottom, rowTop + previewHeight + 2) + 10;
    LabelSources = house::makeLabel(this, labelLeft, sourcesTop + 2, tr("Calendars"), regular, house::aqua);
    ListSources = new QListWidget(this);
    ListSources->setObjectName(QStringLiteral("ListSources"));
    // Inset one pixel from labelLeft and two narrower, so that the frame paintEvent draws around
    // the list's geometry lines up with the labels and ends at the buttons' right edge: 118 + 220
    // - 12 - 2 = 324 wide.
    const QRect list(labelLeft + 1, sourcesTop + 21, buttonLeft + buttonWidth - labelLeft - 2, sourcesListHeight);
    ListSources->setGeometry(list);
    ListSources->setFrameShape(QFrame::NoFrame);
    ListSources->setSelectionMode(QAbstractItemView::SingleSelection);
    ListSources->setUniformItemSizes(true);
    ListSources->setTextElideMode(Qt::ElideMiddle); // the file's name and the holidays mark stay
    ListSources->setFont(regular);
    QPalette listPalette = ListSources->palette();
    listPalette.setColor(QPalette::Base, house::optionsBrown);
    listPalette.setColor(QPalette::Text, Qt::white);
    listPalette.setColor(QPalette::Highlight, QColor(92, 125, 186));
    listPalette.setColor(QPalette::HighlightedText, Qt::white);
    ListSources->setPalette(listPalette);
    ListSources->setAccessibleName(LabelSources->text());
    // showSources blocks this signal while it rebuilds the list and then calls ListSourcesChange
    // itself.
    connect(ListSources, &QListWidget::currentRowChanged, this, [this] { house::guard([this] { ListSourcesChange(); }); });
    // A widget shortcut: Delete removes a source only while the list has focus.
    auto *removeKey = new QShortcut(QKeySequence::Delete, ListSources, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, [this] { house::guard([this] { SButtonRemoveClick(); }); });

    // 352 + 125 + 8 = 485, the left edge of the right-hand column.
    const int column2 = previewLeft + sourcesButtonWidth + 8;
    // Places a button on line `line` under the list's top, one pixel higher so that it lines up
    // with the list's frame. Caption and hint arrive as QT_TR_NOOP literals and are translated
    // here. The handler is a member function pointer called on this window.
    const auto sourceButton = [&](int left, int line, int width, const char *caption, const char *hint,
                                  void (TFormCalendar::*handler)(), bool checkBox = false) {
        return house::makeButton(this, QRect(left, list.top() - 1 + line * rowPitch, width, buttonHeight), tr(caption),
                                 blue, tr(hint), [this, handler] { (this->*handler)(); }, checkBox);
    };
    SButtonAddFile = sourceButton(previewLeft, 0, sourcesButtonWidth, QT_TR_NOOP("Add file…"),
                                  QT_TR_NOOP("Add an iCalendar file (.ics)"), &TFormCalendar::SButtonAddFileClick);
    SButtonAddFolder = sourceButton(column2, 0, sourcesButtonWidth, QT_TR_NOOP("Add folder…"),
                                    QT_TR_NOOP("Add a folder of .ics files, one event a file"),
                                    &TFormCalendar::SButtonAddFolderClick);
    SButtonAddAddress = sourceButton(previewLeft, 1, sourcesButtonWidth, QT_TR_NOOP("Add address…"),
                                     QT_TR_NOOP("Add a calendar published at an http, https or webcal address"),
                                     &TFormCalendar::SButtonAddAddressClick);
    SButtonRemove = sourceButton(column2, 1, sourcesButtonWidth, QT_TR_NOOP("Remove"),
                                 QT_TR_NOOP("Remove the selected calendar from the list"),
                                 &TFormCalendar::SButtonRemoveClick);
    // Spans both columns, previewWidth + 2 = 258 pixels, and is a check box.
    SButtonHolidays = sourceButton(previewLeft, 2, previewWidth + 2, QT_TR_NOOP("Holidays"),
                                   QT_TR_NOOP("Draw the days of the selected calendar as holidays"),
                                   &TFormCalendar::SButtonHolidaysClick, true);
    house::showOffAsEmptyBox(SButtonHolidays);

    // QRect::bottom() is top + height - 1, so + 1 is the first pixel under the list: with
    // sourcesTop 390 the list runs from 411 to 498, statusTop is 507, closeTop 531 and the window
    // 565 high.
    const int statusTop = list.bottom() + 1 + 8;
    const int closeTop = statusTop + 24;
    SButtonClose = house::makeButton(this, QRect(windowWidth - 12 - 80, closeTop, 80, 24), tr("Close"),
                                     house::ButtonLook{QColor(0, 119, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                     tr("Close Calendar options"), [this] { SButtonCloseClick(); });
    setFixedHeight(closeTop + 24 + 10);
    // Under the calendars, beside Close: the window in use tells its own failures.
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    // Uses height(), so it must come after setFixedHeight; the label fills down to 10 pixels above
    // the window's bottom.
    LabelStatus->setGeometry(labelLeft, statusTop, buttonLeft + buttonWidth - labelLeft, height() - 10 - statusTop);
    LabelStatus->setFont(regular);
    LabelStatus->setWordWrap(true);
    LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette statusPalette = LabelStatus->palette();
    statusPalette.setColor(QPalette::WindowText, house::orange);
    LabelStatus->setPalette(statusPalette);
    // One pixel inside the area, leaving room for the frame drawn in paintEvent; setPreview
    // replaces the size with the screen's shape.
    previewRect_ = QRect(previewLeft + 1, rowTop + 1, previewWidth, previewHeight);

    // The order of the window: the rows, then the calendars and what is done to them, then Close.
    QList<QWidget *> order(buttons.begin(), buttons.end());
    order << ComboFont;
    for (QWidget *button : colourButtons)
        order << button;
    order << SButtonDesignedColours << ListSources << SButtonAddFile << SButtonAddFolder << SButtonAddAddress << SButtonRemove
          << SButtonHolidays << SButtonClose;
    // Chains each widget to the next, so Tab follows the list built above.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    house::showFocusFrame(ListSources, house::aqua, 2);

    settingsToControls();
    env_.eventSources = events::savedEventSources();
    // Selects the first source, or passes -1 so that an empty list has no selection.
    showSources(env_.eventSources.isEmpty() ? -1 : 0);
    FormCalendar = this;
}

TFormCalendar::~TFormCalendar()
{
    if (FormCalendar == this)
        FormCalendar = nullptr;
}

// Reads each row's value from Config through optionIndex, sets its caption and, for an on/off row,
// its check state.
void TFormCalendar::settingsToControls()
{
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        const int value = optionIndex(*row.setting, Config);
        house::setButtonCaption(buttons[i], rowCaption(row, value));
        if (row.setting->onOff())
            house::setButtonChecked(buttons[i], value != 0);
    }
    // A family that is not installed is drawn in the default font, and so shown.
    const int font = Config.calendarFontFamily.empty() ? 0 : ComboFont->findData(QString::fromStdString(Config.calendarFontFamily), Qt::UserRole, Qt::MatchFixedString);
    ComboFont->setCurrentIndex(std::max(font, 0));
    const CalendarLook look = calendarLookFromConfig();
    for (std::size_t i = 0; i < colours().size(); ++i) {
        // The colour in effect, designed or chosen, not the stored text, which can be empty.
        const QColor c = look.*colours()[i].designed;
        // Packed with red in the low byte: QColor(255, 128, 0) gives 255 | 128 << 8 | 0 << 16 =
        // 0x0080FF.
        static_cast<SButton *>(colourButtons[i])->SetColor(TColor(c.red() | c.green() << 8 | c.blue() << 16));
    }
}

// The controls and the preview follow Config first, then the setting is saved and the wallpaper
// redrawn. The change stays in Config even when the save fails; the message names the file
// QSettings uses for the same organisation and product.
void TFormCalendar::valueChanged(const ValueSetting &setting)
{
    settingsToControls();
    renderPreview();
    saveProblem_.clear();
    if (!Config.saveValue(setting))
        saveProblem_ = tr("The setting could not be saved to %1. It stays in effect until the program ends.")
                           .arg(QSettings(QString::fromUtf8(organizationName), QString::fromUtf8(productName)).fileName());
    redraw();
}

void TFormCalendar::ComboFontChange(int index)
{
    // The item's data, which is empty for "Default".
    Config.calendarFontFamily = ComboFont->itemData(index).toString().toStdString();
    valueChanged(calendarFontSetting);
}

void TFormCalendar::colourClick(std::size_t colour)
{
    const Colour &c = colours().at(colour);
    // The dialog opens at the colour in effect, because after Designed colours the stored text is
    // empty.
    QColorDialog dialog(calendarLookFromConfig().*c.designed, this);
    dialog.setObjectName(QStringLiteral("ColourDialog"));
    dialog.setWindowTitle(tr(c.name));
    dialog.setOption(QColorDialog::DontUseNativeDialog); // the same everywhere, and testable
    // Cancelling, or an invalid colour, leaves Config and the settings untouched.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    // Stored as "#rrggbb".
    Config.*c.setting->field = dialog.selectedColor().name(QColor::HexRgb).toStdString();
    valueChanged(*c.setting);
}

void TFormCalendar::SButtonDesignedColoursClick()
{
    saveProblem_.clear();
    bool saved = true;
    for (const Colour &c : colours()) {
        (Config.*c.setting->field).clear();
        // The save comes before `&& saved`, so every colour is still saved after an earlier
        // failure, and a single message covers any failure.
        saved = Config.saveValue(*c.setting) && saved;
    }
    settingsToControls();
    renderPreview();
    if (!saved)
        saveProblem_ = tr("The setting could not be saved to %1. It stays in effect until the program ends.")
                           .arg(QSettings(QString::fromUtf8(organizationName), QString::fromUtf8(productName)).fileName());
    redraw();
}

void TFormCalendar::setPreview(const std::string &picture, const InstallEnvironment &env)
{
    env_ = env;
    // Reading the sources next fills each list item's tooltip and colour and the status line.
    env_.eventSources = sources(); // the list as shown, which is the one saved
    readSources();
    // At least 1, so a screen of zero size does not divide by zero below.
    const int width = std::max(env.screen.width(), 1), height = std::max(env.screen.height(), 1);
    // The shape of the screen, within the preview's box.
    const double scale = std::min(double(previewWidth) / width, double(previewHeight) / height);
    previewRect_.setSize(QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale))));

    picture_ = Picture();
    pictureProblem_.clear();
    // An empty path goes straight to the backdrop. A centred fit is cut to its visible part,
    // another fit of a different size is resized bilinearly, and one already at size is kept as
    // decoded.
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

// Returns when there is no picture, leaving preview_ as it was. Otherwise the wallpaper is
// composed at the full screen size with the same context the installation uses, then scaled down;
// ignoring the aspect ratio is harmless because previewRect_ already has the screen's shape.
void TFormCalendar::composePreview()
{
    if (picture_.isNull())
        return;
    const ComposeContext context = wallpaperContext(env_, env_.screen);
    const QImage wallpaper = composeDecodedWallpaper(picture_, env_.screen.width(), env_.screen.height(), context);
    // At the screen's device pixels, so that a screen of scale 2 shows it sharp.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2 a 256 x 144 preview becomes a 512 x 288 image, which is drawn back at 256 x
    // 144 logical pixels.
    const QSize device(std::max(1, int(std::lround(previewRect_.width() * ratio))),
                       std::max(1, int(std::lround(previewRect_.height() * ratio))));
    preview_ = wallpaper.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    preview_.setDevicePixelRatio(ratio);
}

void TFormCalendar::renderPreview()
{
    composePreview();
    // Schedules a repaint, where paintEvent draws preview_.
    update();
}

void TFormCalendar::showStatus()
{
    QStringList lines;
    // A fixed order: picture, sources, secret store, saving, redrawing.
    for (const QString *line : {&pictureProblem_, &sourcesProblem_, &secretProblem_, &saveProblem_, &redrawProblem_})
        if (!line->isEmpty())
            lines << *line;
    LabelStatus->setText(lines.join(QLatin1Char('\n')));
    LabelStatus->setVisible(!lines.isEmpty()); // nothing to tell assistive tools either
}

void TFormCalendar::rowClick(std::size_t row)
{
    const Row &r = rows().at(row);
    const OptionSetting &setting = *r.setting;
    // The check box has already toggled, so its state is the new value.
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
    redraw();
}

// Clears the last redraw failure and shows the status before calling onChange; with no onChange
// set, only the status changes. The callback holds a QPointer, so when the redraw ends it can tell
// whether the window still exists.
void TFormCalendar::redraw()
{
    redrawProblem_.clear();
    showStatus();
    if (onChange)
        onChange([self = QPointer<TFormCalendar>(this)](const QString &failure) {
            // An empty failure clears the line once more, after a success.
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

// Read from each item's data, in list order, "holidays:" prefix included.
QStringList TFormCalendar::sources() const
{
    QStringList list;
    for (int i = 0; i < ListSources->count(); ++i)
        list << ListSources->item(i)->data(Qt::UserRole).toString();
    return list;
}

// Rebuilds from env_.eventSources, not from the widget. Signals are blocked, so the clearing and
// the selecting do not trigger ListSourcesChange part way; it is called once at the end.
void TFormCalendar::showSources(int select)
{
    const QSignalBlocker quiet(ListSources);
    ListSources->clear();
    for (const QString &source : env_.eventSources) {
        const QString shown = shownLocation(source);
        //: A calendar whose days are drawn as holidays; %1 is its file, folder or address.
        auto *item = new QListWidgetItem(source.startsWith(holidaysPrefix) ? tr("%1 (holidays)").arg(shown) : shown,
                                         ListSources);
        item->setData(Qt::UserRole, source);
        item->setToolTip(shown);
    }
    // Clamped to the last row; an empty list gives -1, which leaves no row selected.
    ListSources->setCurrentRow(std::min(select, ListSources->count() - 1));
    ListSourcesChange();
}

// Reads events from the first of the month to the later of a month on and today plus agendaDays
// (at least 1): on 20 March with 14 days that is 1 March to 3 April. Reports are matched to list
// rows by index, up to the shorter of the two.
void TFormCalendar::readSources()
{
    sourcesProblem_.clear();
    if (env_.eventSources.isEmpty())
        return;
    // The days the preview draws: this month's and the agenda's.
    const QDate today = env_.today.isValid() ? env_.today : QDate::currentDate();
    const QDate from(today.year(), today.month(), 1);
    const QDate to = std::max(from.addMonths(1), today.addDays(std::max(Config.agendaDays, 1)));
    const EventsRead read = events::readEvents(env_.eventSources, from, to);
    QStringList lines;
    for (std::size_t i = 0; i < read.reports.size() && int(i) < ListSources->count(); ++i) {
        const SourceReport &report = read.reports[i];
        QListWidgetItem *item = ListSources->item(int(i));
        const QString shown = shownLocation(report.source);
        item->setToolTip(report.problems.isEmpty() ? shown : shown + QLatin1Char('\n') + report.problems.join(QLatin1Char('\n')));
        // A source that gives nothing stands out in the list.
        item->setForeground(report.failed ? QBrush(house::orange) : QBrush());
        if (!report.problems.isEmpty())
            //: %1 is a calendar's file, folder or address, %2 the first thing wrong with it.
            lines << tr("%1: %2").arg(QFileInfo(shown).fileName().isEmpty() ? shown : QFileInfo(shown).fileName(),
                                      report.problems.first());
    }
    sourcesProblem_ = lines.join(QLatin1Char('\n'));
}

// Replaces the whole saved list, removing the key when the list is empty, and syncs to find out
// whether the write succeeded. Then the list, the source reports, the preview and the wallpaper
// follow it in that order.
void TFormCalendar::changeSources(const QStringList &list, int select)
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    if (list.isEmpty())
        store.remove(QLatin1String(settingskeys::eventSources));
    else
        store.setValue(QLatin1String(settingskeys::eventSources), list);
    store.sync();
    saveProblem_.clear();
    if (store.status() != QSettings::NoError)
        saveProblem_ = tr("The calendars could not be saved to %1.").arg(store.fileName());
    env_.eventSources = list;
    showSources(select);
    readSources();
    renderPreview();
    redraw();
}

void TFormCalendar::addSource(const QString &source)
{
    // The comparison ignores the holidays prefix, so a location is listed once, plain or as
    // holidays.
    const QStringList list = sources();
    for (int i = 0; i < list.size(); ++i)
        if (withoutHolidays(list[i]) == withoutHolidays(source)) {
            // There already: shown, not added twice.
            ListSources->setCurrentRow(i);
            return;
        }
    // Appended and selected at its new index, which is the old count.
    changeSources(list + QStringList{source}, int(list.size()));
}

void TFormCalendar::ListSourcesChange()
{
    const int row = ListSources->currentRow();
    // Checked only when a row is selected and its source carries the prefix.
    house::setButtonChecked(SButtonHolidays,
                            row >= 0 && ListSources->item(row)->data(Qt::UserRole).toString().startsWith(holidaysPrefix));
}

void TFormCalendar::SButtonAddFileClick()
{
    // Where the last calendar file is, else the home folder.
    QString start = QDir::homePath();
    // The loop keeps the last listed source that is an existing file, so the dialog opens in that
    // file's folder.
    for (const QString &source : sources())
        if (const QFileInfo f(withoutHolidays(source)); f.isFile())
            start = f.path();
    QFileDialog dialog(this, tr("Add a calendar file"), start,
                       tr("iCalendar files (*.ics *.ICS)") + QStringLiteral(";;") + tr("All files (*)"));
    dialog.setObjectName(QStringLiteral("FileDialogCalendar"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    addSource(dialog.selectedFiles().constFirst());
}

void TFormCalendar::SButtonAddFolderClick()
{
    TFormSelDir dialog(this);
    dialog.setWindowTitle(tr("Add a folder of calendar files"));
    dialog.Label2->setText(tr("Folder of calendar files"));
    dialog.DirectoryListBox1->setAccessibleName(dialog.Label2->text());
    try {
        dialog.DirectoryListBox1->setDirectory(QDir::homePath());
    } catch (const std::exception &) {
        dialog.DirectoryListBox1->setDirectory(QStringLiteral("/"));
    }
    dialog.exec();
    // A non-zero result means the user chose a folder.
    if (dialog.result != 0)
        addSource(dialog.DirectoryListBox1->directory());
}

void TFormCalendar::SButtonAddAddressClick()
{
    TFormAddress dialog(this);
    // Checked before the dialog accepts: the text must pass feeds::isAddress, parse in strict mode
    // and have a host.
    dialog.check = [this](const QString &address) {
        const QUrl url(address, QUrl::StrictMode);
        if (!feeds::isAddress(address) || !url.isValid() || url.host().isEmpty())
            return tr("This is not an http, https or webcal address.");
        return QString();
    };
    dialog.exec();
    if (dialog.result == 0)
        return;
    // A password written into the address goes where a typed one goes, never into the list.
    QUrl url(dialog.address());
    QString secret = dialog.password();
    QString source = dialog.address();
    // A typed password wins over one written in the address; in either case the address is saved
    // without its password.
    if (!url.password().isEmpty()) {
        if (secret.isEmpty())
            secret = url.password();
        url.setPassword(QString());
        source = url.toString();
    }
    secretProblem_.clear();
    // A password is stored only together with a user name; a failure is reported, but the source
    // is still added.
    if (!url.userName().isEmpty() && !secret.isEmpty()) {
        QString error;
        if (!feeds::storeSecretNow(source, secret, &error))
            //: %1 is the secret store's own words.
            secretProblem_ = tr("The password could not be kept in the desktop's secret store: %1").arg(error);
    }
    addSource(source);
    // Fetched at once, so the preview shows its days without waiting.
    fetchAddress(source);
}

void TFormCalendar::fetchAddress(const QString &source)
{
    // Created once, owned by the window; the finished connection is made only then, so it never
    // runs twice.
    if (!fetcher_) {
        fetcher_ = new feeds::FeedFetcher(this);
        connect(fetcher_, &feeds::FeedFetcher::finished, this, [this](bool changed) {
            house::guard([this, changed] {
                // The fetch's failure or the new copy's days, in the list, the line and the preview.
                readSources();
                renderPreview();
                showStatus();
                // Only a changed copy redraws the wallpaper; a fetch without changes still updates
                // the list, the preview and the status.
                if (changed)
                    redraw();
            });
        });
    }
    fetcher_->refresh({source}, std::chrono::seconds(0));
}

void TFormCalendar::SButtonRemoveClick()
{
    const int row = ListSources->currentRow();
    if (row < 0)
        return;
    QStringList list = sources();
    const QString gone = list.takeAt(row);
    // The password of an address goes with it, unless the same address is listed again.
    if (feeds::isAddress(gone) && !feeds::fetchAddress(gone).userName().isEmpty()
        && std::none_of(list.begin(), list.end(),
                        [&](const QString &s) { return feeds::sourceKey(s) == feeds::sourceKey(gone); })) {
        QString ignored;
        feeds::storeSecretNow(gone, QString(), &ignored);
    }
    // Keeps the same row selected, or the new last row: removing row 2 of 3 leaves 2 entries and
    // selects min(2, 1) = 1.
    changeSources(list, std::min(row, int(list.size()) - 1));
}

void TFormCalendar::SButtonHolidaysClick()
{
    const int row = ListSources->currentRow();
    if (row < 0) {
        house::setButtonChecked(SButtonHolidays, false); // nothing to mark
        return;
    }
    QStringList list = sources();
    const QString location = withoutHolidays(list[row]);
    // The button has already toggled; its new state adds or removes the prefix on the selected
    // entry, which is then saved and stays selected.
    list[row] = house::buttonChecked(SButtonHolidays) ? holidaysPrefix + location : location;
    changeSources(list, row);
}

void TFormCalendar::paintEvent(QPaintEvent *event)
{
    BorderlessDialog::paintEvent(event);
    // Moved to a screen of another scale: the preview at its device pixels.
    if (!preview_.isNull() && preview_.devicePixelRatio() != devicePixelRatioF())
        composePreview();
    QPainter p(this);
    if (!preview_.isNull())
        p.drawImage(previewRect_.topLeft(), preview_);
    // Frames one pixel outside the preview and the list, in the margins the layout left for them.
    house::drawFrame(p, previewRect_.adjusted(-1, -1, 1, 1), house::aqua);
    house::drawFrame(p, ListSources->geometry().adjusted(-1, -1, 1, 1), house::aqua);
}
