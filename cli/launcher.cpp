// pellucarion-diri-cli: sets a `compose` to a bitmap going before anything of Qt is loaded, then
// loads the tool proper and hands it over. Loading Qt takes about as long as decoding a
// quarter of a large photograph; this way the two overlap.

#include "Launch.h"

#include "compositor/RowStream.h"
#include "fileio/InstalledFiles.h"
#include "fileio/Limits.h"
#include "settings/Config.h"
#include "settings/Options.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

bool parseNumber(const std::string &text, std::size_t from, std::size_t to, int &out)
{
    if (to <= from || to - from > 5)
        return false;
    out = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// WIDTHxHEIGHT as the tool takes it.
bool parseSize(const std::string &text, int &width, int &height)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || !parseNumber(text, 0, x, width) || !parseNumber(text, x + 1, text.size(), height))
        return false;
    return width >= 1 && height >= 1 && width <= limits::kMaxSizeSide && height <= limits::kMaxSizeSide
        && std::int64_t(width) * height <= limits::kMaxSizePixels;
}

// YYYY-MM-DD, a real day; only the month matters to the layout.
bool parseDate(const std::string &text, int &year, int &month)
{
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !parseNumber(text, 0, 4, year)
        || !parseNumber(text, 5, 7, month) || !parseNumber(text, 8, 10, day))
        return false;
    return month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month);
}

bool endsWithBmp(const std::string &name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char &c : tail)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".bmp";
}

// The composition `compose ARGS` asks for, started; null when the arguments are anything but a
// plain bitmap composition with the screen size given (the tool then does it all itself, and
// also has the last word on every argument: it drops this when it reads them otherwise).
// This is a reader of its own, not the tool's parser: that one needs Qt, which is what is being
// loaded meanwhile. It takes the common forms only (values as the next argument, `--`); any other
// (`--opt=value`, `-oFILE`) leaves the whole command to the tool.
std::unique_ptr<BitmapComposer> startEarly(int argc, char **argv)
{
    std::string picture, output;
    ConfigRecord calendar; // the calendar settings' defaults, and what the flags make of them
    bool off = false;
    bool havePicture = false, haveScreen = false, haveSize = false, haveDate = false, stretch = true;
    int width = 0, height = 0, screenWidth = 0, screenHeight = 0, year = 0, month = 0;
    bool optionsEnded = false, events = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            if (havePicture)
                return nullptr;
            picture = arg;
            havePicture = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!hasValue)
                return nullptr;
            output = argv[++i];
        } else if (arg == "--size" || arg == "--screen") {
            if (!hasValue)
                return nullptr;
            const bool size = arg == "--size";
            if (!parseSize(argv[++i], size ? width : screenWidth, size ? height : screenHeight))
                return nullptr;
            (size ? haveSize : haveScreen) = true;
        } else if (arg == "--stretch" || arg == "--no-stretch") {
            stretch = arg == "--stretch";
        } else if (arg == "--date") {
            if (!hasValue || !parseDate(argv[++i], year, month))
                return nullptr;
            haveDate = true;
        } else if (arg == "--events") {
            if (!hasValue)
                return nullptr;
            ++i; // read by the tool, with Qt
            events = true;
        } else if (arg == "--locale") {
            if (!hasValue)
                return nullptr;
            ++i; // names and weekdays are the tool's business
        } else if (valueSettingForFlag(arg)) {
            if (!hasValue)
                return nullptr;
            ++i; // a font or a colour: the tool checks it; the calendar lies where it lies
        } else if (const OptionSetting *setting = optionForFlag(arg, &off)) {
            int value = off ? 0 : 1;
            if (!setting->onOff() && (!hasValue || (value = optionValue(*setting, argv[++i])) < 0))
                return nullptr;
            setting->set(calendar, value);
        } else {
            return nullptr; // --help, unknown options, the =value forms
        }
    }
    if (!havePicture || !haveScreen || !endsWithBmp(output))
        return nullptr;
    if (!haveSize) {
        width = screenWidth;
        height = screenHeight;
    }
    if (!haveDate) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&now, &local))
            return nullptr;
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
    }
    // The locale's first day of the week is for the tool to find.
    if (calendar.weekStart != 0 && calendar.weekStart != 1)
        return nullptr;
    StreamLayout layout;
    layout.width = width;
    layout.height = height;
    layout.stretch = stretch;
    layout.screenWidth = screenWidth;
    layout.screenHeight = screenHeight;
    CalendarPlacement placement;
    placement.screenWidth = screenWidth;
    placement.screenHeight = screenHeight;
    placement.weekEnds = weekEndsIn(year, month, calendar.weekStart); // 0 Sunday, 1 Monday
    placement.size = calendar.calendarSize;
    placement.position = calendar.calendarPosition;
    placement.weekNumbers = calendar.weekNumbers;
    placement.months = calendar.months;
    for (int m = 1; m < calendar.months && m <= 2; ++m) {
        const int later = month - 1 + m;
        placement.laterWeekEnds[std::size_t(m - 1)] = weekEndsIn(year + later / 12, later % 12 + 1, calendar.weekStart);
    }
    const CalendarBox box = calendarBoxOn(width, height, placement);
    layout.calendar = box.rect;
    if (events && calendar.agenda != 0) {
        // How many lines the agenda takes is known once the calendars are read: the rows of its
        // longest box come unshaded, and the tool shades the box it draws.
        layout.calendar = darkenedRectOn(box, agendaBoxOn(box, calendar.agendaLines, height, calendar.calendarPosition));
        layout.shade = Shade::none();
    }
    if (calendar.legibility == 1)
        layout.shade = Shade::none(); // the tool shades the box once it is in
    try {
        return std::make_unique<BitmapComposer>(picture, layout, output, fileio::FileKind::UserOutput);
    } catch (...) {
        return nullptr; // the tool tries again and says what is wrong
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<BitmapComposer> early;
    if (argc > 2 && std::strcmp(argv[1], "compose") == 0)
        early = startEarly(argc - 2, argv + 2);

    // Only from beside the executable: a relative path would be looked up in the working directory.
    const std::string module = fileio::installedFile(PD_CLI_MODULE);
    if (module.empty()) {
        std::fprintf(stderr, "pellucarion-diri-cli: cannot load %s: no absolute path to it, /proc/self/exe is unreadable\n",
                     PD_CLI_MODULE);
        return 1;
    }
    void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = handle ? reinterpret_cast<PellucarionDiriCliMain>(::dlsym(handle, "pellucarionDiriCliMain"))
                              : nullptr;
    if (!entry) {
        std::fprintf(stderr, "pellucarion-diri-cli: cannot load %s: %s\n", module.c_str(), ::dlerror());
        return 1;
    }
    return entry(argc, argv, early.release());
}
