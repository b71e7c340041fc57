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

inline constexpr OptionSetting legibilitySetting{
    settingskeys::legibility, "--legibility", legibilityWords, [](const ConfigRecord &c) { return c.legibility; },
    [](ConfigRecord &c, std::int32_t v) { c.legibility = v; }};

inline constexpr std::array<const OptionSetting *, 8> optionSettings = {
    &weekStartSetting, &weekNumbersSetting, &calendarCornerSetting, &calendarSizeSetting,
    &agendaSetting,    &agendaDaysSetting,  &agendaLinesSetting,    &legibilitySetting};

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
