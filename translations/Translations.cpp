#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace translations {

namespace {

const QString resourceDir = QStringLiteral(":/i18n");
const QString baseName = QStringLiteral("pellucarion-diri");

// The translators installed now, owned by the application.
QPointer<QTranslator> programTexts;
QPointer<QTranslator> qtTexts;

void drop(QPointer<QTranslator> &translator)
{
    delete translator.data(); // takes itself out of the application
    translator.clear();
}

} // namespace

QString install(const QLocale &locale)
{
    drop(programTexts);
    drop(qtTexts);
    auto *program = new QTranslator(QCoreApplication::instance());
    // The locale's languages in the user's order of preference; English, which has no file,
    // ends the search as the texts of the code.
    if (!program->load(locale, baseName, QStringLiteral("_"), resourceDir)) {
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    programTexts = program;
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTexts = qt;
    } else {
        delete qt;
    }
    return program->language().section(QLatin1Char('_'), 0, 0);
}

QStringList shipped()
{
    QStringList codes;
    const QString prefix = baseName + QLatin1Char('_');
    for (const QString &file : QDir(resourceDir).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        codes << file.mid(prefix.size()).chopped(3);
    return codes;
}

} // namespace translations
