#pragma once
// The program's settings record, its defaults and constants, and the binary settings file.
//
// Strings hold the bytes of the local 8-bit encoding (UTF-8 on Linux), exactly as the file
// stores them: a path is kept as the file system's bytes and never re-encoded.

#include "settings/Product.h"

#include <array>
#include <cstdint>
#include <string>

using TColor = std::int32_t; // 0x00BBGGRR, red in the low byte

struct OptionSetting;
struct ValueSetting;

struct ConfigRecord {
    bool registryFailed = false;
    std::int32_t startTime = 0;
    std::int32_t lastInstallTime = 0;
    bool busy = false;
    std::int32_t spare1 = 0;
    std::int32_t calendarSize = 2;
    std::int32_t calendarPosition = 0;
    std::int32_t spare2 = 0;
    std::int32_t spare3 = 0;
    TColor spareColor1 = 0x0000FF00;
    TColor spareColor2 = 0x00FFFF00;
    std::int32_t spare4 = 40;
    std::int32_t changePolicy = 0;
    std::string collectionDir;
    std::string installDir;
    std::string calendarFont = "Arial";
    std::string currentImage;
    std::int32_t installDay = 0;
    std::int32_t installMonth = 0;
    std::int32_t installYear = 0;
    bool stretch = true;
    // Opt-in settings of the settings store, like calendarSize and calendarPosition above
    // (settings/Options.h); their defaults draw the calendar as designed.
    std::int32_t weekStart = 0; // 0 Sunday, 1 Monday, 2 the locale's first day of the week
    bool weekNumbers = false;   // ISO 8601 week numbers beside the grid
    std::int32_t agenda = 0;      // the coming events beside the calendar: 0 off, 1 titles, 2 times only
    std::int32_t agendaDays = 7;  // how many days ahead the agenda looks, today the first
    std::int32_t agendaLines = 6; // the most lines it takes
    std::int32_t months = 1;      // this month and the next ones: 1 to 3
    // Free-valued opt-in settings (ValueSetting); empty is the calendar as designed.
    std::string calendarFontFamily; // the family the calendar is drawn in, instead of calendarFont
    std::string titleColour, weekdayColour, digitColour, todayColour, holidayColour, eventColour; // "#rrggbb"
    std::int32_t legibility = 0;  // 0 off, 1 auto: the box's shade and the colours follow the picture

    // Fills installDir (with registryFailed) and the opt-in settings from the settings store, and
    // the stored fields from the settings file.
    void load();
    // Rewrites the settings file from the record, atomically and through a symbolic link, keeping
    // the file's mode. Returns false when it could not be written (among others: a file this user
    // may not read or write, or one that is not a regular file); the old file is then left as it was.
    bool save() const;

    // The same, with the file given (tests, tools).
    void loadFrom(const std::string &settingsFile);
    bool saveTo(const std::string &settingsFile) const;

    // Reads every opt-in setting from the settings store.
    void loadOptions();
    // Writes one opt-in setting to the settings store at once. False when it could not be written.
    bool saveOption(const OptionSetting &setting) const;
    // The same for a free-valued one; an empty value removes the key.
    bool saveValue(const ValueSetting &setting) const;
};

// The one settings record of the program.
extern ConfigRecord Config;

extern const char *const productName;      // "Pellucarion Diri"
// The product's identity and file names are spelled in settings/Product.h.
inline constexpr const char *applicationId = product::applicationId;
extern const char *const productVersion;   // "1.0"
extern const std::string productTitle;     // "Pellucarion Diri 1.0"
extern const char *const organizationName; // "Brastelmark Group"
extern const char *const settingsFileName; // "pellucarionlite.cfg"
extern const char *const wallpaperFileName; // "Pellucarion.bmp"
// Beside the wallpaper: the names of the other monitors' files and the spanned picture the program
// wrote, the only ones it ever removes or sweeps the temporaries of.
extern const char *const monitorRecordFileName; // "Pellucarion-monitors.list"
// Beside the wallpaper: what its files were made for, so that a new login can hand them to the
// desktop again instead of composing them anew.
extern const char *const wallpaperRecordFileName; // "Pellucarion-made.txt"
extern const std::array<const char *, 5> policyCaptions;
// The calendar is this part of the wallpaper height (times 0.6) wide, by the size setting.
inline constexpr std::array<float, 4> calendarSizeFactors = {0.4f, 0.6f, 0.8f, 1.0f};

constexpr int settingsFileSize = 536;
constexpr int settingsStringField = 250; // 249 bytes and the terminating NUL
constexpr int policyCount = 5;

// The program's data directory: $XDG_DATA_HOME/pellucarion-diri (default ~/.local/share/...).
// It holds the settings file and the wallpaper bitmap; created on demand by whoever writes.
std::string dataDirectory();
std::string settingsFilePath();   // dataDirectory() + "/" + settingsFileName
std::string wallpaperFilePath();  // dataDirectory() + "/" + wallpaperFileName

// Removes the temporaries that a save cut short (a kill, a power loss) left beside the settings
// file, the wallpaper bitmap and each monitor's file of the record, leaving those that another
// running copy is writing. At start-up.
void removeStaleTemporaryFiles();

// The installation directory as the program finds it: the InstalledDir setting under
// organisation "Brastelmark Group", application productName; otherwise the data directory
// shipped with the executable (<exe dir>/../share/pellucarion-diri), and registryFailed is set.
// It holds Images/ (sample pictures) and help/help.html.
std::string defaultInstallDir();

// Joins a directory text and a file name with one separator, the directory used unchanged.
std::string joinPath(const std::string &dir, const std::string &name);
