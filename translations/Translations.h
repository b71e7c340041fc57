#pragma once
// The program's texts in the user's language. The translations are the Qt Linguist files of this
// folder, compiled into the programs; Qt's own texts (the edit box's menu) come from the system's
// Qt translations where they are installed. English needs nothing: it is the texts of the code.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace translations {

// Installs the translation for `locale` (the user's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG) into the
// application, replacing whatever an earlier call installed. Call it before the windows are made.
// Returns the language found ("de"), or an empty string when the texts stay English.
QString install(const QLocale &locale = QLocale());

// The languages shipped besides English, as language codes, sorted.
QStringList shipped();

} // namespace translations
