/*
 * Loads the desktop-calendar module on first use, once per process, and passes each read to it. A
 * failed load or a table of another ABI is kept and given to every later caller through
 * moduleError, never retried.
 */
#include "events/eds/EdsModule.h"

#include "fileio/InstalledFiles.h"

#include <mutex>

namespace eds {
namespace {

struct Loaded {
    const ModuleApi *api = nullptr;
    std::string error;
};

const Loaded &loaded()
{
    static Loaded result;
    static std::once_flag once;
    // call_once lets threads that call at the same time run the load once, and makes them wait for
    // its result.
    std::call_once(once, [] {
        // Never unloaded: GLib's types cannot be.
        using Entry = const ModuleApi *(*)();
        const auto entry =
            reinterpret_cast<Entry>(fileio::installedModuleEntry(PD_EDS_MODULE, "pellucarionDiriEds", result.error));
        if (!entry)
            return;
        const ModuleApi *api = entry();
        // A null table or a different kModuleAbi both count as another build.
        if (!api || api->abi != kModuleAbi) {
            result.error = fileio::installedFile(PD_EDS_MODULE) + " is of another build";
            return;
        }
        result.api = api;
    });
    return result;
}

} // namespace

Answer readCalendars(const Request &request, std::string *moduleError)
{
    const Loaded &m = loaded();
    // moduleError is written without a check here, so callers must pass a valid pointer.
    if (!m.api) {
        *moduleError = m.error;
        return {};
    }
    return m.api->read(request);
}

} // namespace eds
