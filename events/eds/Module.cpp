// The entry point pd_events looks up after loading this module: the desktop's calendars through
// libecal, each handed back as one VCALENDAR text.
#include "events/eds/EdsModule.h"

#include <libecal/libecal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

// Cancels a GLib call that takes longer than its time: a sync call of libecal waits as long as
// D-Bus does (25 s and more) for a service that has hung.
class Watchdog {
public:
    Watchdog(GCancellable *cancellable, int ms)
        : thread_([this, cancellable, ms] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return finished_; })) {
                  fired_ = true;
                  g_cancellable_cancel(cancellable);
              }
          })
    {
    }
    ~Watchdog() { stop(); }
    // True when the time ran out.
    bool stop()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool fired_ = false;
    std::thread thread_;
};

template <typename T> struct Unref {
    void operator()(T *p) const { g_object_unref(p); }
};
template <typename T> using Ref = std::unique_ptr<T, Unref<T>>;

std::string messageOf(const GError *error)
{
    if (!error)
        return "unknown error";
    // The D-Bus error's name before the message says nothing to the user.
    GError *copy = g_error_copy(error);
    g_dbus_error_strip_remote_error(copy);
    std::string text = copy->message ? copy->message : "";
    g_error_free(copy);
    return text;
}

// Whether a session bus can be reached without starting one: GLib would otherwise launch a bus
// through dbus-launch on an X display.
bool sessionBusThere()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat st {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::string isoUtc(std::int64_t seconds)
{
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

struct ZoneCollector {
    std::set<std::string> tzids;
};

void collectTzid(ICalParameter *param, gpointer data)
{
    if (const gchar *tzid = i_cal_parameter_get_tzid(param))
        static_cast<ZoneCollector *>(data)->tzids.insert(tzid);
}

bool repeatsOrOverrides(ICalComponent *comp)
{
    for (ICalPropertyKind kind : {I_CAL_RRULE_PROPERTY, I_CAL_RDATE_PROPERTY, I_CAL_RECURRENCEID_PROPERTY}) {
        if (ICalProperty *p = i_cal_component_get_first_property(comp, kind)) {
            g_object_unref(p);
            return true;
        }
    }
    return false;
}

void freeComponents(GSList *list)
{
    g_slist_free_full(list, g_object_unref);
}

// The events of one calendar that may overlap the window (all when from == to), with the time
// zones they name, as one VCALENDAR.
void readCalendar(ESource *source, const eds::Request &request, GCancellable *cancellable, eds::Calendar &out)
{
    GError *error = nullptr;
    // Not waiting for the backend to be online: a local calendar never says it is, and one on
    // a server gives what it has kept.
    Ref<EClient> client(
        e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, guint32(-1), cancellable, &error));
    if (!client) {
        out.error = messageOf(error);
        g_clear_error(&error);
        return;
    }
    ECalClient *cal = E_CAL_CLIENT(client.get());
    const std::string sexp = request.from == request.to
        ? std::string("#t")
        : "(occur-in-time-range? (make-time \"" + isoUtc(request.from) + "\") (make-time \"" + isoUtc(request.to) + "\"))";
    GSList *found = nullptr;
    if (!e_cal_client_get_object_list_sync(cal, sexp.c_str(), &found, cancellable, &error)) {
        out.error = messageOf(error);
        g_clear_error(&error);
        return;
    }
    // A repeating event comes with all its changed occurrences, wherever they were moved: the
    // window's query would leave out one moved away from it, and its old day would show.
    std::vector<ICalComponent *> events;
    std::set<std::string> whole; // UIDs read in full
    GSList *extra = nullptr;
    for (GSList *l = found; l; l = l->next) {
        auto *comp = static_cast<ICalComponent *>(l->data);
        const gchar *uid = i_cal_component_get_uid(comp);
        if (request.from != request.to && uid && repeatsOrOverrides(comp)) {
            if (!whole.insert(uid).second)
                continue;
            GSList *all = nullptr;
            if (e_cal_client_get_objects_for_uid_sync(cal, uid, &all, cancellable, nullptr)) {
                for (GSList *a = all; a; a = a->next) {
                    ICalComponent *c = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(a->data));
                    events.push_back(c);
                }
                extra = g_slist_concat(extra, all);
                continue;
            }
        }
        events.push_back(comp);
    }
    ZoneCollector zones;
    for (ICalComponent *c : events)
        i_cal_component_foreach_tzid(c, collectTzid, &zones);
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Brastelmark Group//Pellucarion Diri//EN\r\n";
    for (const std::string &tzid : zones.tzids) {
        ICalTimezone *zone = nullptr; // the client's own
        if (!e_cal_client_get_timezone_sync(cal, tzid.c_str(), &zone, cancellable, nullptr) || !zone)
            continue; // the system's zone of that name is taken then
        if (ICalComponent *vzone = i_cal_timezone_get_component(zone)) {
            gchar *s = i_cal_component_as_ical_string(vzone);
            text += s ? s : "";
            g_free(s);
            g_object_unref(vzone);
        }
    }
    for (ICalComponent *c : events) {
        if (i_cal_component_isa(c) != I_CAL_VEVENT_COMPONENT)
            continue;
        gchar *s = i_cal_component_as_ical_string(c);
        text += s ? s : "";
        g_free(s);
    }
    text += "END:VCALENDAR\r\n";
    out.ics = std::move(text);
    freeComponents(found);
    g_slist_free_full(extra, g_object_unref);
}

bool matches(ESource *source, const std::string &wanted)
{
    if (wanted == e_source_get_uid(source))
        return true;
    const gchar *name = e_source_get_display_name(source);
    if (!name)
        return false;
    gchar *a = g_utf8_casefold(name, -1);
    gchar *b = g_utf8_casefold(wanted.c_str(), -1);
    const bool same = g_strcmp0(a, b) == 0;
    g_free(a);
    g_free(b);
    return same;
}

eds::Answer read(const eds::Request &request)
{
    eds::Answer answer;
    if (!sessionBusThere()) {
        answer.status = eds::Status::NotRunning;
        return answer;
    }
    GError *error = nullptr;
    Ref<ESourceRegistry> registry;
    {
        Ref<GCancellable> cancellable(g_cancellable_new());
        Watchdog watchdog(cancellable.get(), request.registryTimeoutMs);
        registry.reset(e_source_registry_new_sync(cancellable.get(), &error));
        if (watchdog.stop()) {
            answer.status = eds::Status::NoAnswer;
            g_clear_error(&error);
            return answer;
        }
    }
    if (!registry) {
        if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN)
            || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER)
            || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND)
            || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND)) {
            answer.status = eds::Status::NotRunning;
        } else {
            answer.status = eds::Status::Failed;
            answer.error = messageOf(error);
        }
        g_clear_error(&error);
        return answer;
    }
    // Where the registry's service can be neither found nor started, libedataserver still gives
    // a registry, an empty one; the service always has its built-in sources.
    GList *any = e_source_registry_list_sources(registry.get(), nullptr);
    if (!any) {
        answer.status = eds::Status::NotRunning;
        return answer;
    }
    g_list_free_full(any, g_object_unref);
    GList *sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_CALENDAR);
    std::vector<ESource *> chosen;
    for (GList *l = sources; l; l = l->next) {
        auto *source = static_cast<ESource *>(l->data);
        if (request.calendar.empty() || matches(source, request.calendar))
            chosen.push_back(source);
    }
    if (chosen.empty() && !request.calendar.empty())
        for (GList *l = sources; l; l = l->next)
            if (const gchar *name = e_source_get_display_name(static_cast<ESource *>(l->data)))
                answer.others.emplace_back(name);
    std::sort(answer.others.begin(), answer.others.end());
    Ref<GCancellable> cancellable(g_cancellable_new());
    Watchdog watchdog(cancellable.get(), request.timeoutMs);
    for (ESource *source : chosen) {
        eds::Calendar calendar;
        calendar.uid = e_source_get_uid(source);
        const gchar *name = e_source_get_display_name(source);
        calendar.name = name && *name ? name : calendar.uid;
        readCalendar(source, request, cancellable.get(), calendar);
        if (g_cancellable_is_cancelled(cancellable.get())) {
            calendar.ics.clear();
            calendar.timedOut = true;
        }
        answer.calendars.push_back(std::move(calendar));
    }
    g_list_free_full(sources, g_object_unref);
    std::sort(answer.calendars.begin(), answer.calendars.end(), [](const eds::Calendar &a, const eds::Calendar &b) {
        return a.name != b.name ? a.name < b.name : a.uid < b.uid;
    });
    return answer;
}

const eds::ModuleApi api{eds::kModuleAbi, read};

} // namespace

extern "C" __attribute__((visibility("default"))) const eds::ModuleApi *pellucarionDiriEds()
{
    return &api;
}
