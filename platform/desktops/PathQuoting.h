#pragma once
// Paths put into what each desktop reads: file: URIs, script literals, sway commands, argument
// lists. Each helper keeps any path (quotes, "$(...)", newlines, bytes that are not UTF-8) one
// value of the desktop's own syntax, or refuses it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

namespace pathquoting {
// A file: URI for a path given as bytes; every byte outside the unreserved set and "/" is
// percent-encoded, so the result is plain ASCII.
QByteArray fileUri(const std::string &path);
// The same file named differently ("/dir/./name"): stores that alternate between the two are
// seen as changed by every listener, so an unchanged path still reloads.
std::string alternateSpelling(const std::string &path);
// A JavaScript (and JSON) string literal in double quotes; only ASCII comes out.
QByteArray jsStringLiteral(const QString &text);
// The path as one argument of a sway command, quoted through sway's own unescaping and the
// word expansion it applies to background paths. Throws DesktopError for control characters.
QByteArray swayQuotedPath(const std::string &path);
// Expands "%f" (and "%%") in each argument; appends path when no argument had "%f". "%F" stands
// for spanned (path when spanned is null).
QStringList expandCommand(const QStringList &commandLine, const QString &path, const QString &spanned = {});
// Whether an argument has "%F".
bool commandSpans(const QStringList &commandLine);
// An output name as one argument of a sway command. Throws DesktopError for a name sway's parser
// could read otherwise.
QByteArray swayQuotedName(const QString &name);
bool isValidUtf8(const std::string &bytes);
} // namespace pathquoting
