#include "events/eds/EdsModule.h"

#include "fileio/InstalledFiles.h"

#include <dlfcn.h>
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
    std::call_once(once, [] {
        // Beside the program as installed, the same in the build tree; never a relative path,
        // which would be looked up in the working directory.
        const std::string path = fileio::installedFile(PD_EDS_MODULE);
        if (path.empty()) {
            result.error = std::string("no absolute path to ") + PD_EDS_MODULE + ": /proc/self/exe is unreadable";
            return;
        }
        // Never unloaded: GLib's types cannot be.
        void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *why = ::dlerror();
            result.error = why ? why : path;
            return;
        }
        using Entry = const ModuleApi *(*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, "pellucarionDiriEds"));
        const ModuleApi *api = entry ? entry() : nullptr;
        if (!api || api->abi != kModuleAbi) {
            result.error = path + " is of another build";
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
    if (!m.api) {
        *moduleError = m.error;
        return {};
    }
    return m.api->read(request);
}

} // namespace eds
