/*
 * Parses an argument list against a Table of options and positionals into Arguments, formats usage
 * lines and help text from the same tables, and converts between raw argument bytes and QString
 * without loss. Parser::run reads options first, checking each value by its Kind, then checks
 * positionals in place, then required options; the first problem ends parsing as a usage error.
 * Every table also takes --help/-h, which the lookups try before the table's own options.
 * Arguments keeps values in the order given, so later ones win when one value is read. Bytes that
 * are not valid UTF-8 become U+DC80 to U+DCFF in fromBytes and are turned back by toBytes.
 */
#include "commandline/CommandLine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace cmdline {

const Option &helpOption()
{
    // Shared by every table; the parser detects help by comparing the found option's address with
    // this one.
    static const Option help{'h', "help", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "show this help")};
    return help;
}

QString translated(const char *text)
{
    // Null and empty texts give an empty string instead of going through the translator.
    return text && *text ? QCoreApplication::translate("Cli", text) : QString();
}

// ---- values -------------------------------------------------------------------------------

bool parseSize(const QString &text, QSize &size)
{
    // One to five digits per side with x or X between, e.g. "1920x1080"; the range is checked
    // below because five digits allow 99999.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // The product is taken in qint64 since two sides of 32767 can exceed int; "0x10" fails on the
    // width of 0, though size is still assigned.
    return size.width() >= 1 && size.height() >= 1 && size.width() <= kMaxSide && size.height() <= kMaxSide
        && qint64(size.width()) * size.height() <= kMaxPixels;
}

namespace {

// The messages state the largest side as a number, so they must change if kMaxSide does.
static_assert(kMaxSide == 32767, "the messages below name the largest side");

QString sizeError(const QString &spelled)
{
    return QCoreApplication::translate("Cli", "%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all")
        .arg(spelled)
        .arg(kMaxPixels);
}

// words must not be empty, since the last word is taken off; {"off","titles","busy"} gives
// "--agenda takes off, titles or busy".
QString wordError(const QString &spelled, const std::vector<const char *> &words)
{
    QStringList list;
    for (const char *w : words)
        list << QLatin1String(w);
    const QString last = list.takeLast();
    //: %2 is a list of the option's values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left
    return QCoreApplication::translate("Cli", "%1 takes %2 or %3").arg(spelled, list.join(QStringLiteral(", ")), last);
}

// The word as the table spells it, or null when value is none of them.
const char *findWord(const std::vector<const char *> &words, const QString &value)
{
    // The match ignores case, so "MONDAY" finds "monday" and the caller stores the table's
    // spelling.
    for (const char *w : words)
        if (value.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// What is wrong with value for an option of this kind, given as spelled; empty when nothing. A
// word is put as the table spells it.
QString checkOptionValue(const Option &o, const QString &spelled, QString &value)
{
    switch (o.kind) {
    case Kind::Size: {
        QSize size;
        return parseSize(value, size) ? QString() : sizeError(spelled);
    }
    case Kind::Date:
        return QDate::fromString(value, Qt::ISODate).isValid()
            ? QString()
            : QCoreApplication::translate("Cli", "%1 takes a date as YYYY-MM-DD").arg(spelled);
    case Kind::Locale: {
        // An unknown name gives the C locale, so C counts as an error unless the value was
        // literally "C".
        const QLocale locale(value);
        return locale.language() == QLocale::C && value != QLatin1String("C")
            ? QCoreApplication::translate("Cli", "unknown locale '%1'").arg(value)
            : QString();
    }
    case Kind::Word:
        if (const char *word = findWord(o.words, value)) {
            // The value is rewritten to the table's spelling, so commands compare against a single
            // spelling.
            value = QLatin1String(word);
            return {};
        }
        return wordError(spelled, o.words);
    default:
        return {};
    }
}

// Shown when an option's value is missing; the message matches the one for a wrong value of the
// same kind.
QString missingValue(const Option &o, const QString &spelled)
{
    switch (o.kind) {
    case Kind::File:
        return QCoreApplication::translate("Cli", "option '%1' needs a file name").arg(spelled);
    case Kind::Directory:
        return QCoreApplication::translate("Cli", "option '%1' needs a directory name").arg(spelled);
    case Kind::Size:
        return sizeError(spelled);
    case Kind::Date:
        return QCoreApplication::translate("Cli", "%1 takes a date as YYYY-MM-DD").arg(spelled);
    case Kind::Locale:
        return QCoreApplication::translate("Cli", "%1 needs a name").arg(spelled);
    case Kind::Word:
        return wordError(spelled, o.words);
    default:
        return QCoreApplication::translate("Cli", "option '%1' needs a value").arg(spelled);
    }
}

QString checkPositional(const Positional &p, QString &value)
{
    if (p.kind == Kind::Size) {
        QSize size;
        // A failed size is reported with the value as given, since a positional has no option name
        // to show.
        return parseSize(value, size)
            ? QString()
            : QCoreApplication::translate("Cli", "'%1' is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all")
                  .arg(value)
                  .arg(kMaxPixels);
    }
    if (p.kind == Kind::Word) {
        const char *word = findWord(p.words, value);
        if (!word)
            return QCoreApplication::translate("Cli", "unknown argument '%1'").arg(value);
        value = QLatin1String(word);
    }
    return {};
}

const Option *findLong(const Table &t, QStringView name)
{
    // Help is tried first, so no table option can take the name help.
    if (name == QLatin1String(helpOption().name))
        return &helpOption();
    for (const Option &o : t.options)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

const Option *findShort(const Table &t, QChar c)
{
    if (c == QLatin1Char(helpOption().shortName))
        return &helpOption();
    for (const Option &o : t.options)
        if (o.shortName && c == QLatin1Char(o.shortName))
            return &o;
    return nullptr;
}

} // namespace

// ---- parsing ------------------------------------------------------------------------------

struct Parser {
    static Parsed run(const Table &t, const QStringList &args)
    {
        Parsed p;
        // Each failure returns a copy of p with the error set; the loops stop at the first
        // problem.
        const auto fail = [&p](const QString &error) {
            p.outcome = Parsed::UsageError;
            p.error = error;
            return p;
        };
        bool optionsEnded = false;
        for (int i = 0; i < args.size(); ++i) {
            const QString &a = args[i];
            // A lone "-" and anything not starting with '-' are positionals, as is every word
            // after "--".
            if (optionsEnded || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
                p.arguments.m_positionals << a;
                continue;
            }
            if (a == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            const Option *o = nullptr;
            QString spelled, value;
            bool inlineValue = false;
            if (a.startsWith(QLatin1String("--"))) {
                const qsizetype eq = a.indexOf(QLatin1Char('='));
                spelled = eq < 0 ? a : a.left(eq);
                // "--out=x" splits into spelled "--out" and value "x"; without '=' the value comes
                // from the next argument.
                o = findLong(t, QStringView(spelled).mid(2));
                if (eq >= 0) {
                    value = a.mid(eq + 1);
                    inlineValue = true;
                }
            } else {
                // A short option takes the rest of the word as its value, so "-ofile" means -o
                // with "file".
                spelled = a.left(2);
                o = findShort(t, a[1]);
                if (a.size() > 2) {
                    value = a.mid(2);
                    inlineValue = true;
                }
            }
            // A short flag with text after it, e.g. "-vh", is reported as unknown: short flags are
            // not bundled.
            if (!o || (inlineValue && o->kind == Kind::Flag && !a.startsWith(QLatin1String("--")))) {
                p.unknownOption = true;
                return fail(QCoreApplication::translate("Cli", "unknown option '%1'").arg(a));
            }
            if (o == &helpOption()) {
                p.outcome = Parsed::Help;
                return p;
            }
            if (o->kind == Kind::Flag) {
                // "--flag=x" on a long flag is refused because a flag takes no value.
                if (inlineValue)
                    return fail(QCoreApplication::translate("Cli", "%1 takes no value").arg(spelled));
                p.arguments.m_values.emplace_back(o->name, QString());
                continue;
            }
            if (!inlineValue) {
                if (i + 1 >= args.size())
                    return fail(missingValue(*o, spelled));
                // The next argument is taken as the value even when it starts with '-', so "--out
                // -x" gives "-x".
                value = args[++i];
            }
            // checkOptionValue may rewrite a Word value to the table's spelling before it is
            // stored.
            const QString error = checkOptionValue(*o, spelled, value);
            if (!error.isEmpty())
                return fail(error);
            p.arguments.m_values.emplace_back(o->name, value);
        }
        QStringList &given = p.arguments.m_positionals;
        for (std::size_t k = 0; k < t.positionals.size(); ++k) {
            const Positional &pos = t.positionals[k];
            if (qsizetype(k) >= given.size()) {
                if (!pos.optional)
                    //: %1 is the argument's name as the usage line shows it (PICTURE)
                    return fail(QCoreApplication::translate("Cli", "no %1 given").arg(QLatin1String(pos.name)));
                continue;
            }
            // Positionals are checked in place, so a Word positional is stored in the table's
            // spelling.
            const QString error = checkPositional(pos, given[qsizetype(k)]);
            if (!error.isEmpty())
                return fail(error);
        }
        // Extra positionals are named: the first one past the table's count, or the last one when
        // none are taken.
        if (given.size() > qsizetype(t.positionals.size()))
            return fail(t.positionals.empty()
                            ? QCoreApplication::translate("Cli", "no arguments are taken ('%1')").arg(given.last())
                            : QCoreApplication::translate("Cli", "too many arguments ('%1')")
                                  .arg(given[qsizetype(t.positionals.size())]));
        // Required options are checked last, after every argument has been read.
        for (const Option &o : t.options)
            if (o.required && !p.arguments.isSet(o.name))
                return fail(QCoreApplication::translate("Cli", "the option --%1 %2 is missing")
                                .arg(QLatin1String(o.name), QLatin1String(o.valueName)));
        return p;
    }
};

Parsed parse(const Table &table, const QStringList &args)
{
    return Parser::run(table, args);
}

bool Arguments::isSet(const char *name) const
{
    for (const auto &v : m_values)
        if (v.first == name)
            return true;
    return false;
}

QString Arguments::value(const char *name) const
{
    // Searching from the end makes the last occurrence win, e.g. "--months 1 --months 3" gives
    // "3".
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

QStringList Arguments::values(const char *name) const
{
    QStringList all;
    for (const auto &v : m_values)
        if (v.first == name)
            all << v.second;
    return all;
}

std::string Arguments::bytes(const char *name) const
{
    return toBytes(value(name));
}

QSize Arguments::size(const char *name) const
{
    QSize size;
    // Gives an invalid QSize when the option is unset or does not parse.
    return isSet(name) && parseSize(value(name), size) ? size : QSize();
}

QDate Arguments::date(const char *name) const
{
    return QDate::fromString(value(name), Qt::ISODate);
}

const char *Arguments::lastGiven(std::initializer_list<const char *> names) const
{
    // Returns the entry from names that was given latest, or null when none was given; the pointer
    // returned is the one passed in.
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it)
        for (const char *name : names)
            if (it->first == name)
                return name;
    return nullptr;
}

std::string Arguments::positionalBytes(int i) const
{
    // A missing position gives an empty string.
    return toBytes(m_positionals.value(i));
}

// ---- help ---------------------------------------------------------------------------------

QString usage(const Table &t)
{
    QString line = QLatin1String(t.program);
    if (t.command)
        line += QLatin1Char(' ') + QLatin1String(t.command);
    for (const Positional &p : t.positionals) {
        QString name = QLatin1String(p.name);
        // A Word positional shows its words as alternatives, e.g. "pellucarion-diri-cli __generate
        // man|bash|zsh FILE".
        if (p.kind == Kind::Word && !p.words.empty()) {
            QStringList w;
            for (const char *word : p.words)
                w << QLatin1String(word);
            name = w.join(QLatin1Char('|'));
        }
        line += QLatin1Char(' ') + (p.optional ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    }
    bool optional = false;
    for (const Option &o : t.options) {
        if (o.hidden)
            continue;
        // Required options are spelled out with their value name; all others, unless hidden,
        // collapse into one " [OPTIONS]".
        if (o.required)
            line += o.shortName ? QStringLiteral(" -%1 %2").arg(QString(QLatin1Char(o.shortName)), QLatin1String(o.valueName))
                                : QStringLiteral(" --%1 %2").arg(QLatin1String(o.name), QLatin1String(o.valueName));
        else
            optional = true;
    }
    if (optional)
        line += QStringLiteral(" [OPTIONS]");
    return line;
}

namespace {

QString optionLabel(const Option &o)
{
    // Without a short name four spaces stand in for "-x, ", so long names line up: "-v, --verbose"
    // and "    --version".
    QString label = o.shortName ? QStringLiteral("-%1, --%2").arg(QString(QLatin1Char(o.shortName)), QLatin1String(o.name))
                                : QStringLiteral("    --%1").arg(QLatin1String(o.name));
    if (o.valueName)
        label += QLatin1Char(' ') + QLatin1String(o.valueName);
    return label;
}

// help after a label column, wrapped at 100 columns.
void addRow(QString &out, const QString &label, const QString &help, int column)
{
    QString line = QStringLiteral("  ") + label;
    // A label too wide for the column gets its own line, and the help starts on the next line at
    // the column.
    if (line.size() + 2 > column) {
        out += line + QLatin1Char('\n');
        line.clear();
    }
    line = line.leftJustified(column);
    bool first = true;
    for (const QString &word : help.split(QLatin1Char(' '))) {
        // Words wrap before the line would pass 100 characters; a single longer word is not split.
        if (!first && line.size() + 1 + word.size() > 100) {
            out += line + QLatin1Char('\n');
            line = QString(column, QLatin1Char(' '));
            first = true;
        }
        line += (first ? QString() : QStringLiteral(" ")) + word;
        first = false;
    }
    out += line + QLatin1Char('\n');
}

} // namespace

QString optionLines(const std::vector<Option> &options)
{
    int column = 0;
    for (const Option &o : options)
        if (!o.hidden)
            column = std::max(column, int(optionLabel(o).size()) + 4);
    // The column is the widest label plus four, at most 30, so one long label cannot push every
    // help text to the right.
    column = std::min(column, 30);
    QString out;
    for (const Option &o : options)
        if (!o.hidden)
            addRow(out, optionLabel(o), translated(o.help), column);
    return out;
}

QString helpText(const Table &t)
{
    QString out = QCoreApplication::translate("Cli", "Usage: %1").arg(usage(t)) + QLatin1Char('\n');
    if (t.description && *t.description)
        out += translated(t.description) + QLatin1Char('\n');
    std::vector<Option> rows = t.options;
    // Every command's help lists --help, which the table itself does not hold.
    rows.push_back(helpOption());
    out += QLatin1Char('\n') + QCoreApplication::translate("Cli", "Options:") + QLatin1Char('\n') + optionLines(rows);
    if (t.more && *t.more)
        out += QLatin1Char('\n') + translated(t.more) + QLatin1Char('\n');
    return out;
}

// ---- bytes --------------------------------------------------------------------------------

namespace {

int utf8Length(const unsigned char *p, std::size_t left)
{
    const unsigned char c = p[0];
    // The lead byte sets the length; 0x80 to 0xC1 and 0xF5 to 0xFF are never valid leads and give
    // 0.
    int n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    // 0 also means the sequence is cut short by the end of the string.
    if (n == 0 || std::size_t(n) > left)
        return 0;
    for (int i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
        (c == 0xF4 && p[1] >= 0x90))
        return 0;
    return n;
}

} // namespace

QString fromBytes(const char *bytes)
{
    QString out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    std::size_t left = std::strlen(bytes);
    while (left > 0) {
        const int n = utf8Length(p, left);
        if (n > 0)
            out += QString::fromUtf8(reinterpret_cast<const char *>(p), n);
        else
            out += QChar(char16_t(0xDC00 + *p));
        const std::size_t used = n > 0 ? std::size_t(n) : 1;
        p += used;
        left -= used;
    }
    return out;
}

std::string toBytes(const QString &arg)
{
    std::string out;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        const QChar c = arg[i];
        // A surrogate pair is encoded as one character, since encoding each half alone would not
        // give its UTF-8 bytes.
        if (c.isHighSurrogate() && i + 1 < arg.size() && arg[i + 1].isLowSurrogate()) {
            out += QStringView(arg).mid(i, 2).toUtf8().toStdString();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // The escapes made by fromBytes turn back into their original byte, e.g. U+DCFF into
            // 0xFF.
            out += char(c.unicode() - 0xDC00);
        } else {
            out += QString(c).toUtf8().toStdString();
        }
    }
    return out;
}

} // namespace cmdline
