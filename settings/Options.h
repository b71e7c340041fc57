#pragma once
// The opt-in settings: each is kept under its key in "Pellucarion Diri.conf" as one of a few
// words, and has a command-line flag of the same name. Its default is the record's default, the
// program as designed; a missing or unknown word reads as the default.
//
// Plain data without Qt, so that the command-line launcher can read the flags before it loads Qt.

#include "settings/SettingsKeys.h"
#include "settings/Config.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct OptionSetting {
    const char *key;  // in the settings store: "WeekStart"
    const char *flag; // on the command line: "--week-start"
    std::span<const char *const> words; // as stored and as typed; the index is the value
    std::int32_t (*get)(const ConfigRecord &);
    void (*set)(ConfigRecord &, std::int32_t);
    bool onOff() const;
};

inline constexpr std::array<const char *, 3> weekStartWords = {"sunday", "monday", "locale"};
inline constexpr std::array<const char *, 2> onOffWords = {"false", "true"};
// In the order of calendarPosition.
inline constexpr std::array<const char *, 4> cornerWords = {"top-right", "top-left", "bottom-right", "bottom-left"};
// Percent of the full size, in the order of calendarSizeFactors; 80 is the default here.
inline constexpr std::array<const char *, 4> calendarSizeWords = {"40", "60", "80", "100"};

inline constexpr std::array<const char *, 3> agendaWords = {"off", "titles", "busy"};
// Counts of days and of lines: the word of value v is v + 1.
inline constexpr std::array<const char *, 14> agendaDaysWords = {"1", "2", "3", "4", "5", "6", "7",
                                                                 "8", "9", "10", "11", "12", "13", "14"};
inline constexpr std::array<const char *, 12> agendaLinesWords = {"1", "2", "3", "4", "5", "6",
                                                                  "7", "8", "9", "10", "11", "12"};

// How many months the calendar shows: the word of value v is v + 1.
inline constexpr std::array<const char *, 3> monthsWords = {"1", "2", "3"};
inline constexpr std::array<const char *, 2> legibilityWords = {"off", "auto"};

inline bool OptionSetting::onOff() const { return words.data() == onOffWords.data(); }

inline constexpr OptionSetting weekStartSetting{
    settingskeys::weekStart, "--week-start", weekStartWords, [](const ConfigRecord &c) { return c.weekStart; },
    [](ConfigRecord &c, std::int32_t v) { c.weekStart = v; }};
inline constexpr OptionSetting weekNumbersSetting{
    settingskeys::weekNumbers, "--week-numbers", onOffWords, [](const ConfigRecord &c) { return std::int32_t(c.weekNumbers); },
    [](ConfigRecord &c, std::int32_t v) { c.weekNumbers = v != 0; }};
inline constexpr OptionSetting calendarCornerSetting{
    settingskeys::calendarCorner, "--corner", cornerWords, [](const ConfigRecord &c) { return c.calendarPosition; },
    [](ConfigRecord &c, std::int32_t v) { c.calendarPosition = v; }};
inline constexpr OptionSetting calendarSizeSetting{
    settingskeys::calendarSize, "--calendar-size", calendarSizeWords, [](const ConfigRecord &c) { return c.calendarSize; },
    [](ConfigRecord &c, std::int32_t v) { c.calendarSize = v; }};

inline constexpr OptionSetting agendaSetting{
    settingskeys::agenda, "--agenda", agendaWords, [](const ConfigRecord &c) { return c.agenda; },
    [](ConfigRecord &c, std::int32_t v) { c.agenda = v; }};
inline constexpr OptionSetting agendaDaysSetting{
    settingskeys::agendaDays, "--agenda-days", agendaDaysWords, [](const ConfigRecord &c) { return c.agendaDays - 1; },
    [](ConfigRecord &c, std::int32_t v) { c.agendaDays = v + 1; }};
inline constexpr OptionSetting agendaLinesSetting{
    settingskeys::agendaLines, "--agenda-lines", agendaLinesWords, [](const ConfigRecord &c) { return c.agendaLines - 1; },
    [](ConfigRecord &c, std::int32_t v) { c.agendaLines = v + 1; }};

inline constexpr OptionSetting monthsSetting{
    settingskeys::months, "--months", monthsWords, [](const ConfigRecord &c) { return c.months - 1; },
    [](ConfigRecord &c, std::int32_t v) { c.months = v + 1; }};

inline constexpr OptionSetting legibilitySetting{
    settingskeys::legibility, "--legibility", legibilityWords, [](const ConfigRecord &c) { return c.legibility; },
    [](ConfigRecord &c, std::int32_t v) { c.legibility = v; }};

inline constexpr std::array<const OptionSetting *, 9> optionSettings = {
    &weekStartSetting, &weekNumbersSetting, &calendarCornerSetting, &calendarSizeSetting, &agendaSetting,
    &agendaDaysSetting, &agendaLinesSetting, &monthsSetting, &legibilitySetting};

inline std::int32_t defaultOptionIndex(const OptionSetting &setting) { return setting.get(ConfigRecord{}); }

// The value of a word (case does not matter), or -1 when the setting has no such word.
inline int optionValue(const OptionSetting &setting, std::string_view word)
{
    for (std::size_t i = 0; i < setting.words.size(); ++i) {
        const std::string_view w = setting.words[i];
        if (w.size() != word.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < w.size() && same; ++k) {
            const char c = word[k] >= 'A' && word[k] <= 'Z' ? char(word[k] - 'A' + 'a') : word[k];
            same = c == w[k];
        }
        if (same)
            return int(i);
    }
    return -1;
}

// The setting whose flag is name (also "--no-" + flag for an on/off one, which sets it off).
inline const OptionSetting *optionForFlag(std::string_view name, bool *negated = nullptr)
{
    for (const OptionSetting *s : optionSettings) {
        const std::string_view flag = s->flag;
        const bool no = s->onOff() && name.size() == flag.size() + 3 && name.substr(0, 5) == "--no-"
            && name.substr(5) == flag.substr(2);
        if (name == flag || no) {
            if (negated)
                *negated = no;
            return s;
        }
    }
    return nullptr;
}

// The record's value of the setting; an index outside its words reads as the default.
inline std::int32_t optionIndex(const OptionSetting &setting, const ConfigRecord &record)
{
    const std::int32_t v = setting.get(record);
    return v >= 0 && std::size_t(v) < setting.words.size() ? v : defaultOptionIndex(setting);
}

// The opt-in settings that take a value of their own rather than a word of a list: kept as text
// under their key, with a flag of the same name. Empty (or missing) is the calendar as designed.
struct ValueSetting {
    enum class Kind { Colour, FontFamily };
    const char *key;  // "TitleColour"
    const char *flag; // "--title-colour"
    Kind kind;
    std::string ConfigRecord::*field;
};

inline constexpr ValueSetting calendarFontSetting{settingskeys::calendarFont, "--calendar-font",
                                                  ValueSetting::Kind::FontFamily, &ConfigRecord::calendarFontFamily};
inline constexpr ValueSetting titleColourSetting{settingskeys::titleColour, "--title-colour", ValueSetting::Kind::Colour,
                                                 &ConfigRecord::titleColour};
inline constexpr ValueSetting weekdayColourSetting{settingskeys::weekdayColour, "--weekday-colour",
                                                   ValueSetting::Kind::Colour, &ConfigRecord::weekdayColour};
inline constexpr ValueSetting digitColourSetting{settingskeys::digitColour, "--digit-colour", ValueSetting::Kind::Colour,
                                                 &ConfigRecord::digitColour};
inline constexpr ValueSetting todayColourSetting{settingskeys::todayColour, "--today-colour", ValueSetting::Kind::Colour,
                                                 &ConfigRecord::todayColour};
inline constexpr ValueSetting holidayColourSetting{settingskeys::holidayColour, "--holiday-colour",
                                                   ValueSetting::Kind::Colour, &ConfigRecord::holidayColour};
inline constexpr ValueSetting eventColourSetting{settingskeys::eventColour, "--event-colour", ValueSetting::Kind::Colour,
                                                 &ConfigRecord::eventColour};

inline constexpr std::array<const ValueSetting *, 7> valueSettings = {
    &calendarFontSetting, &titleColourSetting,   &weekdayColourSetting, &digitColourSetting,
    &todayColourSetting,  &holidayColourSetting, &eventColourSetting};

// "#rrggbb" in either letter case: the one form of a colour, in the settings and on the command line.
inline bool validColour(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (const char c : text.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// The value as kept: a colour in lower case, a family as given without the spaces around it;
// empty when it is no value of the setting (the designed default then). Whether a family is
// installed is for the drawing to find out.
inline std::string valueSettingText(const ValueSetting &setting, std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (setting.kind == ValueSetting::Kind::FontFamily)
        return std::string(text);
    if (!validColour(text))
        return {};
    std::string colour(text);
    for (char &c : colour)
        if (c >= 'A' && c <= 'F')
            c = char(c - 'A' + 'a');
    return colour;
}

inline const ValueSetting *valueSettingForFlag(std::string_view name)
{
    for (const ValueSetting *s : valueSettings)
        if (name == s->flag)
            return s;
    return nullptr;
}
