#include "calendar/Calendar.h"

#include "calendar/Dates.h"
#include "calendar/Words.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "settings/SettingsKeys.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

Q_LOGGING_CATEGORY(lcCalendar, "pd.calendar", QtInfoMsg)

namespace {

constexpr int columns = 7;
constexpr float textPerCell = 0.8f;
constexpr double weekdayPerHeader = 0.9;
constexpr double weekNumberPerColumn = 0.9;

// Heights are products of a float and a double constant, formed in extended precision and
// truncated, so that cell 52 gives 41, 37 and 41.
int truncatedHeight(long double product)
{
    return static_cast<int>(product);
}

QRect toQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

void drawTodayMarks(QPainter &painter, const TRect &cell, const TRect &calendar, int column, const QColor &colour)
{
    const int L = cell.Left, T = cell.Top, R = cell.Right, B = cell.Bottom;
    // The frame runs one pixel inside the cell; as each line stops short of its end point, the
    // bottom line reaches R to close the bottom-right corner.
    drawLine(painter, L + 1, T + 1, R - 1, T + 1, colour, false);
    drawLine(painter, L + 1, B - 1, R, B - 1, colour, false);
    drawLine(painter, L + 1, T + 1, L + 1, B - 1, colour, false);
    drawLine(painter, R - 1, T + 1, R - 1, B - 1, colour, false);
    // Guides continue the frame's top and bottom lines out to the calendar's edges, three pixels
    // away from the cell; on the right they aim at the rectangle's full width.
    if (column != 0) {
        drawLine(painter, L - 3, T + 1, calendar.Left + 4, T + 1, colour, true);
        drawLine(painter, L - 3, B - 1, calendar.Left + 4, B - 1, colour, true);
    }
    if (column != columns - 1) {
        drawLine(painter, R + 3, T + 1, calendar.Right - 4, T + 1, colour, true);
        drawLine(painter, R + 3, B - 1, calendar.Right - 4, B - 1, colour, true);
    }
}

// A bar under the number of a day with events, inside today's frame, with the text's shadow.
void drawEventMark(QPainter &painter, const TRect &cell, const CalendarLook &look)
{
    const int side = cell.Right - cell.Left;
    const int thickness = std::max(2, side / 16);
    const int width = std::max(2, side * 3 / 10);
    const int left = cell.Left + (side - width) / 2;
    const int top = std::min(cell.Top + dayFontHeight(cell.Bottom - cell.Top), cell.Bottom - 3 - thickness);
    painter.fillRect(QRect(left - 1, top - 1, width, thickness), look.shadow);
    painter.fillRect(QRect(left, top, width, thickness), look.event);
}

bool contains(const std::vector<QDate> &sorted, const QDate &date)
{
    return std::binary_search(sorted.begin(), sorted.end(), date);
}

// One line of text in box, the shadow one pixel up and left first, then in colour; clipped to box.
void drawShadowedLine(QPainter &painter, const QString &text, const QColor &color, const QColor &shadow,
                      const QRect &box, int align)
{
    if (box.isEmpty() || text.isEmpty())
        return;
    for (const auto &[r, c] : {std::pair{box.translated(-1, -1), shadow}, std::pair{box, color}}) {
        painter.save();
        painter.setClipRect(r);
        painter.setPen(c);
        painter.drawText(r, align | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
    }
}

// The locale's short date without its year: "dd/MM" of "dd/MM/yyyy", "MM/dd" of "yyyy/MM/dd". A
// year between the day and the month stays.
QString dayMonthFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype first = format.indexOf(QLatin1Char('y')), last = format.lastIndexOf(QLatin1Char('y'));
    if (first < 0)
        return format;
    const auto field = [](QChar c) { return c == QLatin1Char('d') || c == QLatin1Char('M'); };
    const auto anyField = [&](qsizetype from, qsizetype to) {
        return std::any_of(format.begin() + from, format.begin() + to, field);
    };
    if (!anyField(last, format.size())) {
        qsizetype end = first;
        while (end > 0 && !field(format[end - 1]))
            --end;
        return format.left(end);
    }
    if (!anyField(0, first)) {
        qsizetype start = last + 1;
        while (start < format.size() && !field(format[start]))
            ++start;
        return format.mid(start);
    }
    return format;
}

void drawAgenda(QPainter &painter, const AgendaBox &box, const CalendarContext &context)
{
    if (box.lines <= 0)
        return;
    const CalendarDays &days = context.days;
    const CalendarLook &look = context.look;
    std::vector<AgendaLine> lines;
    for (int i = 0; i < box.lines && std::size_t(i) < days.agenda.size(); ++i)
        lines.push_back(agendaLine(days.agenda[std::size_t(i)], context.layout.today, context.locale, days.agendaMode));

    const int textHeight = dayFontHeight(box.lineHeight);
    if (textHeight < 1)
        return;
    painter.setFont(calendarFont(context.font, textHeight));
    // Fractional widths: a label rounded down to whole pixels would be cut by its own column.
    const QFontMetricsF metrics(painter.font());
    const auto advance = [&](const QString &text) { return int(std::ceil(metrics.horizontalAdvance(text))); };
    const int pad = box.lineHeight / 2, gap = box.lineHeight / 2;
    const int inner = std::max(0, box.rect.Right - box.rect.Left - 2 * pad);
    int dayWidth = 0, timeWidth = 0;
    for (const AgendaLine &line : lines) {
        dayWidth = std::max(dayWidth, advance(line.day));
        timeWidth = std::max(timeWidth, advance(line.time));
    }
    dayWidth = std::min(dayWidth, inner);
    timeWidth = std::min(timeWidth, std::max(0, inner - dayWidth - gap));
    const int titleStart = dayWidth + gap + timeWidth + gap;
    const int titleWidth = std::max(0, inner - titleStart);

    // Columns from the reading side: the day, the time, the summary; right to left, mirrored.
    const bool rtl = context.locale.textDirection() == Qt::RightToLeft;
    painter.save();
    painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const int align = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const auto column = [&](int offset, int width, int top) {
        const int x = rtl ? box.rect.Right - pad - offset - width : box.rect.Left + pad + offset;
        return QRect(x, top, width, box.lineHeight);
    };
    const auto cut = [&](const QString &text, int width) { return metrics.elidedText(text, Qt::ElideRight, width); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = box.firstLineTop + int(i) * box.lineHeight;
        // A day's later events leave its name out.
        if (i == 0 || lines[i].day != lines[i - 1].day)
            drawShadowedLine(painter, cut(lines[i].day, dayWidth), look.title, look.shadow, column(0, dayWidth, top), align);
        drawShadowedLine(painter, cut(lines[i].time, timeWidth), look.digit, look.shadow, column(dayWidth + gap, timeWidth, top), align);
        if (titleWidth > 0)
            drawShadowedLine(painter, cut(lines[i].title, titleWidth), look.weekday, look.shadow,
                             column(titleStart, titleWidth, top), align);
    }
    painter.restore();
}

} // namespace

// The locale's short time without seconds, which some short forms (the C locale's) carry.
static QString agendaTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return format;
}

AgendaLine agendaLine(const AgendaEntry &entry, const QDate &today, const QLocale &locale, CalendarDays::Agenda mode)
{
    AgendaLine line;
    // An event under way since an earlier day is today's.
    const QDate day = std::max(entry.start.date(), today);
    if (day == today)
        line.day = calendarWord(CalendarWord::Today, locale);
    else if (day == today.addDays(1))
        line.day = calendarWord(CalendarWord::Tomorrow, locale);
    else
        line.day = locale.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')
            + locale.toString(day, dayMonthFormat(locale));
    if (entry.allDay) {
        line.time = calendarWord(CalendarWord::AllDay, locale);
    } else {
        line.time = locale.toString(entry.start.time(), agendaTimeFormat(locale));
        // Without the summary, the end tells how long one is busy.
        if (mode == CalendarDays::Agenda::Busy && entry.end.isValid() && entry.end > entry.start)
            line.time += QChar(0x2013) + locale.toString(entry.end.time(), agendaTimeFormat(locale));
    }
    if (mode == CalendarDays::Agenda::Titles)
        line.title = entry.summary.simplified();
    return line;
}

AgendaBox agendaBox(int width, int height, const CalendarContext &context)
{
    const CalendarDays &days = context.days;
    const int lines = days.agendaMode == CalendarDays::Agenda::Off
        ? 0
        : int(std::min<std::size_t>(days.agenda.size(), std::size_t(std::max(days.agendaLines, 0))));
    return agendaBoxOn(calendarBox(width, height, context.layout), lines, height, context.layout.calendarPosition);
}

TRect darkenedRect(int width, int height, const CalendarContext &context)
{
    return darkenedRectOn(calendarBox(width, height, context.layout), agendaBox(width, height, context));
}

bool fontFamilyInstalled(const std::string &family)
{
    return !family.empty() && QFontDatabase::hasFamily(QString::fromStdString(family));
}

std::string calendarFontFromConfig()
{
    const std::string &chosen = Config.calendarFontFamily;
    if (chosen.empty())
        return Config.calendarFont;
    if (fontFamilyInstalled(chosen))
        return chosen;
    static std::set<std::string> told; // once, not at every redraw
    static std::mutex toldLock;
    const std::lock_guard lock(toldLock);
    if (told.insert(chosen).second)
        qCWarning(lcCalendar).noquote() << QStringLiteral("%1: the font family '%2' is not installed; the calendar is "
                                                          "drawn in its default font")
                                               .arg(QLatin1String(settingskeys::calendarFont), QString::fromStdString(chosen));
    return Config.calendarFont;
}

CalendarLook calendarLookFromConfig()
{
    CalendarLook look;
    const auto chosen = [](const std::string &text, QColor &colour) {
        if (validColour(text))
            colour = QColor::fromString(QLatin1String(text.c_str()));
    };
    chosen(Config.titleColour, look.title);
    chosen(Config.weekdayColour, look.weekday);
    chosen(Config.digitColour, look.digit);
    chosen(Config.todayColour, look.today);
    chosen(Config.holidayColour, look.holiday);
    chosen(Config.eventColour, look.event);
    return look;
}

CalendarContext calendarContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale)
{
    CalendarContext context;
    context.layout = layoutContextFromConfig(screen, today, locale);
    context.locale = locale;
    context.font = calendarFontFromConfig();
    context.days = agendaFromConfig();
    context.look = calendarLookFromConfig();
    return context;
}

CalendarDays agendaFromConfig()
{
    CalendarDays days;
    // The setting's words are in the order of the modes.
    days.agendaMode = Config.agenda >= 1 && Config.agenda <= 2 ? CalendarDays::Agenda(Config.agenda)
                                                               : CalendarDays::Agenda::Off;
    days.agendaLines = Config.agendaLines;
    return days;
}

int headerFontHeight(int cell)
{
    return truncatedHeight(static_cast<long double>(cell) * textPerCell);
}

int weekdayFontHeight(int cell)
{
    return truncatedHeight(static_cast<long double>(cell) * textPerCell * weekdayPerHeader);
}

int dayFontHeight(int cellHeight)
{
    return truncatedHeight(static_cast<long double>(cellHeight) * textPerCell);
}

int weekNumberFontHeight(int numbersWidth)
{
    return truncatedHeight(static_cast<long double>(numbersWidth) * weekNumberPerColumn);
}

// A font of the face whose ascent + descent is the largest not above cellHeight pixels.
static QFont sizedFont(const std::string &face, int cellHeight)
{
    QFont font(QString::fromLocal8Bit(face.c_str()));
    font.setStyleHint(QFont::SansSerif);
    // The cell height counts ascent and descent; take the largest pixel size that stays within it.
    // Heights grow with the size, about 1.15 times it here: start from the proportion instead of
    // stepping down from the cell height, as every size tried loads a font engine.
    const int top = std::max(cellHeight, 1);
    const auto heightAt = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height();
    };
    int size = top;
    if (const int h = heightAt(top); h > cellHeight) {
        size = std::clamp(int(std::int64_t(top) * cellHeight / h), 1, top);
        while (size < top && heightAt(size + 1) <= cellHeight)
            ++size;
        while (size > 1 && heightAt(size) > cellHeight)
            --size;
    }
    font.setPixelSize(size);
    return font;
}

QFont calendarFont(const std::string &face, int cellHeight)
{
    // Finding the size loads several font engines: each face and height once a process, which
    // the preview's redraws and the months after the first would otherwise pay again.
    static std::mutex lock;
    // Never destroyed: at exit a QFont must not go after the application that made it.
    static auto *const fonts = new std::map<std::pair<std::string, int>, QFont>;
    {
        const std::lock_guard guard(lock);
        if (const auto it = fonts->find({face, cellHeight}); it != fonts->end())
            return it->second;
    }
    const QFont font = sizedFont(face, cellHeight);
    const std::lock_guard guard(lock);
    fonts->emplace(std::pair{face, cellHeight}, font);
    return font;
}

void drawShadowedText(QPainter &painter, const QString &text, const QColor &color, const TRect &rect,
                      const QColor &shadow)
{
    const auto draw = [&](const QRect &box, const QColor &c) {
        if (box.isEmpty())
            return;
        painter.save();
        painter.setClipRect(box);
        painter.setPen(c);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.restore();
    };
    draw(toQRect(rect).translated(-1, -1), shadow);
    draw(toQRect(rect), color);
}

int textLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap); // as Qt::TextWordWrap draws it
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 0));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

namespace {

// The first two characters, never half of a surrogate pair.
QString twoCharacterCut(const QString &name)
{
    qsizetype end = 0;
    for (int chars = 0; chars < 2 && end < name.size(); ++chars)
        end += (name.at(end).isHighSurrogate() && end + 1 < name.size()) ? 2 : 1;
    return name.left(end);
}

// Whether the cut ends inside a character as the reader sees it (a vowel sign after its consonant).
bool cutsACharacter(const QString &name, const QString &cut)
{
    if (cut.size() >= name.size())
        return false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    graphemes.setPosition(cut.size());
    return !graphemes.isAtBoundary();
}

bool allDifferent(const QStringList &labels)
{
    return QSet<QString>(labels.begin(), labels.end()).size() == labels.size();
}

} // namespace

QStringList calendarWeekdayLabels(const QLocale &locale, const std::function<bool(const QString &)> &fits)
{
    QStringList abbreviated, cut, narrow;
    bool whole = true; // no cut falls inside a character
    for (int day : {Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday}) {
        abbreviated << locale.dayName(day, QLocale::ShortFormat);
        cut << twoCharacterCut(abbreviated.back());
        whole = whole && !cutsACharacter(abbreviated.back(), cut.back());
        narrow << locale.dayName(day, QLocale::NarrowFormat);
    }
    if (allDifferent(cut) && whole && (!fits || std::all_of(cut.begin(), cut.end(), fits)))
        return cut;
    if (allDifferent(narrow))
        return narrow;
    if (allDifferent(abbreviated))
        return abbreviated;
    return cut; // nothing tells the days apart
}

QString calendarWeekdayName(const QLocale &locale, int qtDayOfWeek)
{
    return calendarWeekdayLabels(locale).at(qtDayOfWeek % 7);
}

QString calendarHeader(const QLocale &locale, const QDate &date)
{
    // Where the locale writes the year first (Japanese, Chinese, Korean, Hungarian), its own
    // order and marks from its long date, the year up to the month and the month's own mark:
    // "2026年12月", not "12月  2026".
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    const qsizetype year = longDate.indexOf(QLatin1Char('y')), month = longDate.indexOf(QLatin1Char('M'));
    if (year >= 0 && month > year && !longDate.left(year).contains(QLatin1Char('d'))) {
        qsizetype end = month;
        while (end < longDate.size() && longDate[end] == QLatin1Char('M'))
            ++end;
        // The mark after the month (月, 월), up to a space, a comma or the next field.
        while (end < longDate.size() && !longDate[end].isSpace() && longDate[end] != QLatin1Char(',')
               && !(longDate[end].unicode() < 128 && longDate[end].isLetter()))
            ++end;
        return locale.toString(date, longDate.mid(year, end - year));
    }
    // The header stands alone, so the nominative month name ("Ноябрь", not "ноября").
    return locale.standaloneMonthName(monthOfDate(date), QLocale::LongFormat) + QStringLiteral("  ")
        + QStringLiteral("%1").arg(yearOfDate(date), 4, 10, QLatin1Char('0'));
}

void drawLine(QPainter &painter, int x0, int y0, int x1, int y1, const QColor &color, bool dotted)
{
    Q_ASSERT(x0 == x1 || y0 == y1);
    const int dx = sign(x1 - x0), dy = sign(y1 - y0);
    const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    if (!dotted) {
        if (length > 0) {
            // The end point itself stays out.
            const int xl = dx < 0 ? x1 + 1 : x0, yl = dy < 0 ? y1 + 1 : y0;
            painter.fillRect(QRect(xl, yl, dx ? length : 1, dy ? length : 1), color);
        }
        return;
    }
    for (int i = 0; i < length; i += 2)
        painter.fillRect(QRect(x0 + i * dx, y0 + i * dy, 1, 1), color);
}

void drawCalendar(QImage &canvas, int width, int height, const CalendarContext &context)
{
    drawCalendar(canvas, QPoint(0, 0), width, height, context);
}

void drawCalendar(QImage &band, QPoint origin, int width, int height, const CalendarContext &context)
{
    const QDate today = context.layout.today;
    const CalendarBox box = calendarBox(width, height, context.layout);
    const CalendarLook &look = context.look;
    const int cell = box.cell;
    const int firstDay = context.layout.firstDayOfWeek; // Monday 1 .. Sunday 7
    const auto columnOf = [&](const QDate &date) { return (date.dayOfWeek() - firstDay + columns) % columns; };

    QPainter painter(&band);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Whole-pixel shifts only, so glyphs land on the same pixel grid as on the whole canvas.
    painter.translate(-origin);

    std::map<int, QFont> fonts;
    // Returns false when the height leaves no room for text.
    const auto selectFont = [&](int cellHeight) {
        if (cellHeight < 1)
            return false;
        auto it = fonts.find(cellHeight);
        if (it == fonts.end())
            it = fonts.emplace(cellHeight, calendarFont(context.font, cellHeight)).first;
        painter.setFont(it->second);
        return true;
    };

    QStringList labels;
    if (selectFont(weekdayFontHeight(cell))) {
        const QFont font = painter.font();
        labels = calendarWeekdayLabels(context.locale,
                                       [&](const QString &label) { return textLines(label, font, cell) <= 1; });
    }

    // Each month by the same rules; today is framed in its own, the first.
    const QDate todaysFirst = today.isValid() ? QDate(yearOfDate(today), monthOfDate(today), 1) : QDate();
    for (int m = 0; m < box.months; ++m) {
        const TRect rect = box.monthRects[std::size_t(m)];
        const QDate first = todaysFirst.isValid() ? todaysFirst.addMonths(m) : QDate();
        const int month = first.isValid() ? monthOfDate(first) : 0;
        const int day = m == 0 && today.isValid() ? dayOfDate(today) : 0;

        if (selectFont(headerFontHeight(cell)))
            drawShadowedText(painter, calendarHeader(context.locale, m == 0 ? today : first), look.title,
                             TRect{rect.Left, rect.Top, rect.Right, rect.Top + cell}, look.shadow);

        if (!labels.isEmpty() && selectFont(weekdayFontHeight(cell))) {
            TRect label{box.gridLeft(m), rect.Top + cell, box.gridLeft(m) + cell, rect.Top + 2 * cell};
            for (int i = 0; i < columns; ++i) {
                drawShadowedText(painter, labels.at((firstDay + i) % columns), look.weekday, label, look.shadow);
                label.Left += cell;
                label.Right += cell;
            }
        }

        const int gridTop = rect.Top + 2 * cell;
        int row = 0;
        for (QDate date = first; date.isValid() && monthOfDate(date) == month; date = date.addDays(1)) {
            const int column = columnOf(date);
            TRect dayBox;
            dayBox.Left = box.gridLeft(m) + column * cell;
            dayBox.Top = gridTop + row * cell;
            dayBox.Right = dayBox.Left + cell;
            dayBox.Bottom = dayBox.Top + cell;
            if (dayOfDate(date) == day)
                drawTodayMarks(painter, dayBox, rect, column, look.today);
            if (selectFont(dayFontHeight(dayBox.Bottom - dayBox.Top)))
                drawShadowedText(painter, QString::number(dayOfDate(date)),
                                 contains(context.days.holidays, date) ? look.holiday : look.digit, dayBox, look.shadow);
            if (contains(context.days.eventDays, date))
                drawEventMark(painter, dayBox, look);
            if (column == columns - 1)
                ++row;
        }

        if (box.weekColumn > 0 && first.isValid() && selectFont(dayFontHeight(cell))) {
            // Smaller numbers on the day numbers' baseline, in the weekday names' colour.
            const int dayAscent = QFontMetrics(painter.font()).ascent();
            const int numbers = box.weekNumbersWidth(); // right of the column's margin
            if (selectFont(weekNumberFontHeight(numbers))) {
                const int drop = std::max(0, dayAscent - QFontMetrics(painter.font()).ascent());
                const std::vector<int> weeks = isoWeeksOfRows(first, Qt::DayOfWeek(firstDay));
                for (std::size_t r = 0; r < weeks.size(); ++r) {
                    const int top = gridTop + int(r) * cell;
                    drawShadowedText(painter, QString::number(weeks[r]), look.weekday,
                                     TRect{box.gridLeft(m) - numbers, top + drop, box.gridLeft(m), top + cell},
                                     look.shadow);
                }
            }
        }
    }

    drawAgenda(painter, agendaBox(width, height, context), context);
}
