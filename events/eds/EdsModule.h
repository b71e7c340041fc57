#pragma once
// The desktop's own calendars, those of Evolution Data Server (GNOME's), read with libecal in a
// module of their own (pellucarion-diri-eds.so), loaded the first time an eds: source is read:
// linking libecal and the GLib and EDS stack under it would cost every start of the programs.
// The module hands back iCalendar text, which events/ reads as it reads files. No Qt.

#include <cstdint>
#include <string>
#include <vector>

namespace eds {

struct Request {
    std::string calendar; // a display name or a UID; empty: every enabled calendar
    // The events that may overlap these seconds since the epoch; from == to: every event.
    std::int64_t from = 0, to = 0;
    int registryTimeoutMs = 5000; // for the registry to answer: a hung EDS must not hang us
    int timeoutMs = 15000;        // for everything, the calendars' own services started included
};

struct Calendar {
    std::string uid, name;
    std::string ics;   // one VCALENDAR in UTF-8, the time zones its events name included
    std::string error; // why it could not be read; ics is empty then
    bool timedOut = false; // its service did not answer in time (ics is empty)
};

enum class Status {
    Ok,
    NotRunning, // no registry on the session bus, nor one to start, or no session bus
    NoAnswer,   // the registry did not answer in time
    Failed,     // error says why
};

struct Answer {
    Status status = Status::Ok;
    std::string error;
    std::vector<Calendar> calendars;  // those asked for, by name
    std::vector<std::string> others;  // when a calendar was asked for and none matched: the names there are
};

struct ModuleApi {
    int abi; // kModuleAbi of the build that made the module
    Answer (*read)(const Request &request);
};
constexpr int kModuleAbi = 1;

// Loads the module on first use and asks it. When it cannot be loaded, moduleError is set to
// the system's reason and the answer is empty.
Answer readCalendars(const Request &request, std::string *moduleError);

} // namespace eds

extern "C" const eds::ModuleApi *pellucarionDiriEds();
