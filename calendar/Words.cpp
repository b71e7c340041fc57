#include "calendar/Words.h"

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>

namespace {

const char *const context = "CalendarWords";

const char *source(CalendarWord word)
{
    switch (word) {
    case CalendarWord::Today:
        return QT_TRANSLATE_NOOP("CalendarWords", "Today");
    case CalendarWord::Tomorrow:
        return QT_TRANSLATE_NOOP("CalendarWords", "Tomorrow");
    case CalendarWord::AllDay:
        return QT_TRANSLATE_NOOP("CalendarWords", "All day");
    }
    return "";
}

// The locale's language, script and territory, without the user's list of interface languages
// that the system locale carries: the words follow the month names, not the windows.
QLocale plain(const QLocale &locale)
{
    return QLocale(locale.language(), locale.script(), locale.territory());
}

} // namespace

QString calendarWord(CalendarWord word, const QLocale &locale)
{
    // One translator per language, loaded once: compositions on several threads read them.
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    const QLocale key = plain(locale);
    const QTranslator *translator = nullptr;
    {
        std::lock_guard lock(mutex);
        auto it = loaded.find(key.bcp47Name());
        if (it == loaded.end()) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(key, QStringLiteral("calendar-words"), QStringLiteral("_"), QStringLiteral(":/i18n/calendar")))
                t.reset();
            it = loaded.emplace(key.bcp47Name(), std::move(t)).first;
        }
        translator = it->second.get();
    }
    const char *text = source(word);
    if (translator) {
        const QString translated = translator->translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromLatin1(text);
}
