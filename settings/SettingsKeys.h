#pragma once
// The keys of the settings store, QSettings(product::organization, product::name), that is
// ~/.config/Brastelmark Group/Pellucarion Diri.conf: the one place they are spelled.

namespace settingskeys {

inline constexpr char installedDir[] = "InstalledDir";         // the shipped pictures and help
inline constexpr char wallpaperCommand[] = "WallpaperCommand"; // a program setting the wallpaper, %f the file
inline constexpr char calendarMonitors[] = "CalendarMonitors"; // "all": the calendar on every monitor
inline constexpr char includeSubfolders[] = "IncludeSubfolders";
inline constexpr char eventRefreshMinutes[] = "EventRefreshMinutes"; // how often addresses are fetched
inline constexpr char showOnSecondStart[] = "ShowOnSecondStart"; // true: a second start shows the window
// Calendars whose events the calendar shows: a list of .ics files or folders, "holidays:" before one
// whose days are holidays.
inline constexpr char eventSources[] = "EventSources";
// The calendar's opt-in settings (settings/Options.h).
inline constexpr char weekStart[] = "WeekStart";
inline constexpr char weekNumbers[] = "WeekNumbers";
inline constexpr char calendarCorner[] = "CalendarCorner";
inline constexpr char calendarSize[] = "CalendarSize";
inline constexpr char agenda[] = "Agenda";
inline constexpr char agendaDays[] = "AgendaDays";
inline constexpr char agendaLines[] = "AgendaLines";
inline constexpr char months[] = "Months";
// Free values (settings/Options.h, ValueSetting): a font family and the colours as #rrggbb.
inline constexpr char calendarFont[] = "CalendarFont";
inline constexpr char titleColour[] = "TitleColour";
inline constexpr char weekdayColour[] = "WeekdayColour";
inline constexpr char digitColour[] = "DigitColour";
inline constexpr char todayColour[] = "TodayColour";
inline constexpr char holidayColour[] = "HolidayColour";
inline constexpr char eventColour[] = "EventColour";
inline constexpr char legibility[] = "Legibility";

} // namespace settingskeys
