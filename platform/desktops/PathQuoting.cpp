#include "platform/desktops/PathQuoting.h"

#include "platform/DesktopError.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace pathquoting {

QByteArray fileUri(const std::string &path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri("file://");
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

std::string alternateSpelling(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return "./" + path;
    return path.substr(0, slash) + "/." + path.substr(slash);
}

QByteArray jsStringLiteral(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray out("\"");
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            // Control characters, U+2028/U+2029 and everything beyond ASCII as \uXXXX: the
            // script's text then cannot depend on how it is transported or parsed.
            out += "\\u";
            out += hex[(u >> 12) & 15];
            out += hex[(u >> 8) & 15];
            out += hex[(u >> 4) & 15];
            out += hex[u & 15];
        }
    }
    out += '"';
    return out;
}

QByteArray swayQuotedPath(const std::string &path)
{
    // sway splits the command keeping backslashes, strips the quotes around an argument,
    // replaces $variables unless the "$" follows a single backslash, and runs wordexp() on a
    // background path. So every byte that wordexp would act on gets a backslash, except "$",
    // which is single-quoted: after a path's own backslash, "\\$" would look like an escaped
    // backslash to sway and the "$" would be open to variable replacement.
    QByteArray quoted("\"");
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7f)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway cannot take a wallpaper path with control characters: %1")
                                   .arg(QString::fromUtf8(path.data(), qsizetype(path.size()))));
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '_' || c == '-' || c >= 0x80;
        if (c == '$') {
            quoted += "'$'";
            continue;
        }
        if (!plain)
            quoted += '\\';
        quoted += char(c);
    }
    quoted += '"';
    return quoted;
}

QStringList expandCommand(const QStringList &commandLine, const QString &path, const QString &spanned)
{
    QStringList out;
    bool used = false;
    for (const QString &arg : commandLine) {
        QString expanded;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] == QLatin1Char('%') && i + 1 < arg.size()) {
                if (arg[i + 1] == QLatin1Char('f') || arg[i + 1] == QLatin1Char('F')) {
                    const bool whole = arg[i + 1] == QLatin1Char('F');
                    expanded += whole && !spanned.isNull() ? spanned : path;
                    used = true;
                    ++i;
                    continue;
                }
                if (arg[i + 1] == QLatin1Char('%')) {
                    expanded += QLatin1Char('%');
                    ++i;
                    continue;
                }
            }
            expanded += arg[i];
        }
        out << expanded;
    }
    if (!used && !out.isEmpty())
        out << path;
    return out;
}

bool commandSpans(const QStringList &commandLine)
{
    for (const QString &arg : commandLine)
        for (qsizetype i = 0; i + 1 < arg.size(); ++i) {
            if (arg[i] != QLatin1Char('%'))
                continue;
            if (arg[i + 1] == QLatin1Char('F'))
                return true;
            ++i; // "%%F" is a percent sign and an F
        }
    return false;
}

QByteArray swayQuotedName(const QString &name)
{
    // Connector names ("HDMI-A-1", "HEADLESS-2"): nothing that sway's parser or its variables
    // would act on is let through.
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                           u == '_' || u == '.' || u == ':' || u == ' ';
        if (!plain)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway: the output name %1 cannot be given to sway safely.").arg(name));
    }
    if (name.isEmpty())
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: an output without a name."));
    return '"' + name.toUtf8() + '"';
}

bool isValidUtf8(const std::string &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
    return !decoder.hasError();
}

} // namespace pathquoting
