#include "commandline/Generators.h"

#include <QRegularExpression>

namespace cmdline {

namespace {

std::vector<Option> withHelp(const std::vector<Option> &options)
{
    std::vector<Option> all;
    for (const Option &o : options)
        if (!o.hidden)
            all.push_back(o);
    all.push_back(helpOption());
    return all;
}

std::vector<const Table *> visible(const Program &p)
{
    std::vector<const Table *> out;
    for (const Table *t : p.commands)
        if (!t->hidden)
            out.push_back(t);
    return out;
}

// ---- man page -----------------------------------------------------------------------------

QString roff(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\e");
        else if (c == QLatin1Char('-'))
            out += QStringLiteral("\\-");
        else
            out += c;
    }
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

// Paragraphs separated by blank lines; lines of a paragraph that start with two spaces are shown
// as they are (examples), the others are filled.
QString roffParagraphs(const QString &text)
{
    QString out;
    for (const QString &para : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QStringList lines = para.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.isEmpty())
            continue;
        if (lines.first().startsWith(QLatin1String("  "))) {
            out += QStringLiteral(".PP\n.RS\n.nf\n");
            for (const QString &l : lines)
                out += roff(l.mid(2)) + QLatin1Char('\n');
            out += QStringLiteral(".fi\n.RE\n");
        } else {
            out += QStringLiteral(".PP\n");
            for (const QString &l : lines)
                out += roff(l.trimmed()) + QLatin1Char('\n');
        }
    }
    return out;
}

QString manOption(const Option &o)
{
    QString out = QStringLiteral(".TP\n");
    QString names;
    if (o.shortName)
        names = QStringLiteral("\\fB\\-%1\\fR, ").arg(QString(QLatin1Char(o.shortName)));
    names += QStringLiteral("\\fB%1\\fR").arg(roff(QStringLiteral("--") + QLatin1String(o.name)));
    if (o.valueName)
        names += QStringLiteral(" \\fI%1\\fR").arg(roff(QLatin1String(o.valueName)));
    out += names + QLatin1Char('\n') + roff(QLatin1String(o.help)) + QLatin1Char('\n');
    if (o.kind == Kind::Word) {
        QStringList w;
        for (const char *word : o.words)
            w << QLatin1String(word);
        out += roff(QStringLiteral("(one of: %1)").arg(w.join(QStringLiteral(", ")))) + QLatin1Char('\n');
    }
    return out;
}

QString manSynopsis(const Table &t)
{
    QString out = QStringLiteral(".B %1\n").arg(roff(QLatin1String(t.program)));
    const QString rest = usage(t).mid(int(qstrlen(t.program)) + 1);
    if (!rest.isEmpty())
        out += roff(rest) + QLatin1Char('\n');
    return out;
}

// ---- completion ---------------------------------------------------------------------------

QString names(const std::vector<Option> &options, bool valuedOnly)
{
    QStringList out;
    for (const Option &o : options) {
        if (valuedOnly && o.kind == Kind::Flag)
            continue;
        if (o.shortName)
            out << QStringLiteral("-%1").arg(QString(QLatin1Char(o.shortName)));
        out << QStringLiteral("--%1").arg(QLatin1String(o.name));
    }
    return out.join(QLatin1Char(' '));
}

QString words(const std::vector<const char *> &list)
{
    QStringList out;
    for (const char *w : list)
        out << QLatin1String(w);
    return out.join(QLatin1Char(' '));
}

// The bash completion's name for what a value is.
QString bashKind(Kind kind, const std::vector<const char *> &list)
{
    switch (kind) {
    case Kind::File:
        return QStringLiteral("file");
    case Kind::Directory:
        return QStringLiteral("dir");
    case Kind::Locale:
        return QStringLiteral("locale");
    case Kind::Word:
        return QStringLiteral("words:") + words(list);
    default:
        return QStringLiteral("none");
    }
}

// Text inside a single-quoted _arguments spec: brackets always escaped, colons where they would end
// a field (a message, a command's description), not inside an option's [explanation].
QString zshQuote(QString text, bool colons = true)
{
    text.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    text.replace(QLatin1Char('['), QStringLiteral("\\["));
    text.replace(QLatin1Char(']'), QStringLiteral("\\]"));
    if (colons)
        text.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return text;
}

QString zshAction(Kind kind, const std::vector<const char *> &list)
{
    switch (kind) {
    case Kind::File:
        return QStringLiteral("_files");
    case Kind::Directory:
        return QStringLiteral("_files -/");
    case Kind::Word:
        return QStringLiteral("(") + words(list) + QLatin1Char(')');
    default:
        return QStringLiteral(" ");
    }
}

// "(- *)": an option that ends the command line's meaning (--help, --version); "*": may repeat.
QString zshOptionSpec(const Option &o, bool alone)
{
    const QString help = QLatin1Char('[') + zshQuote(QLatin1String(o.help), false) + QLatin1Char(']');
    const bool flag = o.kind == Kind::Flag;
    const QString value = flag ? QString()
                               : QLatin1Char(':') + zshQuote(QLatin1String(o.valueName)) + QLatin1Char(':')
                                     + zshAction(o.kind, o.words);
    const QString exclusive = alone ? QStringLiteral("(- *)") : QStringLiteral("*");
    QString out;
    if (o.shortName)
        out += QStringLiteral("'%1'{-%2%3,--%4%5}'%6%7'")
                   .arg(exclusive, QString(QLatin1Char(o.shortName)), flag ? QString() : QStringLiteral("+"),
                        QLatin1String(o.name), flag ? QString() : QStringLiteral("="), help, value);
    else
        out += QStringLiteral("'%1--%2%3%4%5'")
                   .arg(exclusive, QLatin1String(o.name), flag ? QString() : QStringLiteral("="), help, value);
    return out;
}

QString functionName(const Program &p)
{
    return QStringLiteral("_") + QString::fromLatin1(p.name).replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QString manPage(const Program &p)
{
    const QString name = QLatin1String(p.name);
    QString out = QStringLiteral(".\\\" Written by %1 from its option tables; do not edit.\n").arg(roff(name));
    out += QStringLiteral(".TH %1 1 \"\" \"%2\" \"User Commands\"\n").arg(roff(name.toUpper()), roff(QLatin1String(p.version)));
    out += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(roff(name), roff(QLatin1String(p.summary)));
    out += QStringLiteral(".SH SYNOPSIS\n");
    const std::vector<const Table *> commands = visible(p);
    const bool single = commands.size() == 1 && !commands.front()->command;
    if (single) {
        out += manSynopsis(*commands.front());
    } else {
        out += QStringLiteral(".B %1\n").arg(roff(name));
        for (const Option &o : p.leadingOptions)
            out += QStringLiteral(".RB [ %1 ]\n").arg(roff(o.shortName ? QStringLiteral("-%1").arg(QLatin1Char(o.shortName))
                                                                         : QStringLiteral("--") + QLatin1String(o.name)));
        out += QStringLiteral(".I COMMAND\n.RI [ ARGUMENTS ]\n");
        for (const Option &o : withHelp(p.programOptions))
            out += QStringLiteral(".br\n.B %1\n.B %2\n").arg(roff(name), roff(QStringLiteral("--") + QLatin1String(o.name)));
    }
    out += QStringLiteral(".SH DESCRIPTION\n") + roffParagraphs(QLatin1String(p.description));
    out += QStringLiteral(".SH OPTIONS\n");
    if (single) {
        for (const Option &o : withHelp(commands.front()->options))
            out += manOption(o);
        if (commands.front()->more)
            out += roffParagraphs(QLatin1String(commands.front()->more));
    } else {
        for (const Option &o : withHelp(p.programOptions))
            out += manOption(o);
        for (const Option &o : p.leadingOptions)
            out += manOption(o);
        out += QStringLiteral(".PP\nEvery command takes \\fB\\-h\\fR, \\fB\\-\\-help\\fR. An option's value may follow it as the next "
                              "argument or after an equals sign (\\fB\\-\\-size=640x480\\fR), a short option's also "
                              "directly (\\fB\\-oOUT.png\\fR); \\fB\\-\\-\\fR ends the options.\n");
        out += QStringLiteral(".SH COMMANDS\n");
        for (const Table *t : commands) {
            out += QStringLiteral(".SS \"%1\"\n").arg(roff(usage(*t).mid(int(qstrlen(t->program)) + 1)));
            out += roffParagraphs(QLatin1String(t->description));
            for (const Option &o : t->options)
                if (!o.hidden)
                    out += manOption(o);
            if (t->more)
                out += roffParagraphs(QLatin1String(t->more));
        }
    }
    for (const auto &[title, text] : p.sections)
        out += QStringLiteral(".SH %1\n").arg(roff(QLatin1String(title))) + roffParagraphs(QLatin1String(text));
    return out;
}

QString bashCompletion(const Program &p)
{
    const QString fn = functionName(p);
    const std::vector<const Table *> commands = visible(p);
    QStringList commandNames;
    for (const Table *t : commands)
        commandNames << QLatin1String(t->command);
    QString out = QStringLiteral("# bash completion for %1, written by the program from its option tables; do not edit.\n\n").arg(QLatin1String(p.name));
    out += fn + QStringLiteral("_value()\n{\n"
                               "    case $1 in\n"
                               "    file) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$2\")) ;;\n"
                               "    dir) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- \"$2\")) ;;\n"
                               "    locale) COMPREPLY=($(compgen -W \"$(locale -a 2>/dev/null)\" -- \"$2\")) ;;\n"
                               "    words:*) COMPREPLY=($(compgen -W \"${1#words:}\" -- \"$2\")) ;;\n"
                               "    *) COMPREPLY=() ;;\n"
                               "    esac\n}\n\n");
    out += fn + QStringLiteral("()\n{\n"
                               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} at=$COMP_CWORD\n"
                               "    # --opt=value arrives as three words: --opt, = and the value.\n"
                               "    if [[ $cur == = ]]; then cur=; at=$((COMP_CWORD + 1)); prev=${COMP_WORDS[COMP_CWORD-1]};\n"
                               "    elif [[ $prev == = ]]; then prev=${COMP_WORDS[COMP_CWORD-2]}; at=$COMP_CWORD; fi\n"
                               "    local i command= start=0\n"
                               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                               "        case ${COMP_WORDS[i]} in -*) ;; *) command=${COMP_WORDS[i]}; start=$i; break ;; esac\n"
                               "    done\n"
                               "    if [[ -z $command ]]; then\n");
    out += QStringLiteral("        COMPREPLY=($(compgen -W \"%1 %2\" -- \"$cur\"))\n        return\n    fi\n")
               .arg(commandNames.join(QLatin1Char(' ')),
                    names(withHelp(p.programOptions), false) + QLatin1Char(' ') + names(p.leadingOptions, false));
    out += QStringLiteral("    local options valued kind\n    local -a positional\n    case $command in\n");
    for (const Table *t : commands) {
        const std::vector<Option> all = withHelp(t->options);
        out += QStringLiteral("    %1)\n").arg(QLatin1String(t->command));
        out += QStringLiteral("        options='%1'\n        valued='%2'\n").arg(names(all, false), names(all, true));
        QStringList kinds;
        for (const Positional &pos : t->positionals)
            kinds << QLatin1Char('\'') + bashKind(pos.kind, pos.words) + QLatin1Char('\'');
        out += QStringLiteral("        positional=(%1)\n").arg(kinds.join(QLatin1Char(' ')));
        out += QStringLiteral("        case $prev in\n");
        for (const Option &o : all) {
            if (o.kind == Kind::Flag)
                continue;
            const QString pattern = o.shortName ? QStringLiteral("-%1|--%2").arg(QString(QLatin1Char(o.shortName)), QLatin1String(o.name))
                                                : QStringLiteral("--%1").arg(QLatin1String(o.name));
            out += QStringLiteral("        %1) [[ $at == \"$COMP_CWORD\" || $cur == \"\" ]] && { %2_value '%3' \"$cur\"; return; } ;;\n")
                       .arg(pattern, fn, bashKind(o.kind, o.words));
        }
        out += QStringLiteral("        esac\n        ;;\n");
    }
    out += QStringLiteral("    *) return ;;\n    esac\n");
    out += QStringLiteral("    # Which positional argument this is: words after the command, less options and their values.\n"
                          "    local n=0 ended=\n"
                          "    for ((i = start + 1; i < COMP_CWORD; i++)); do\n"
                          "        local w=${COMP_WORDS[i]}\n"
                          "        if [[ -n $ended ]]; then n=$((n + 1)); continue; fi\n"
                          "        case $w in\n"
                          "        --) ended=1 ;;\n"
                          "        =) i=$((i + 1)) ;;\n"
                          "        -) n=$((n + 1)) ;;\n"
                          "        -*) [[ \" $valued \" == *\" $w \"* && ${COMP_WORDS[i+1]} != = ]] && i=$((i + 1)) ;;\n"
                          "        *) n=$((n + 1)) ;;\n"
                          "        esac\n"
                          "    done\n"
                          "    if [[ -z $ended && $cur == -* ]]; then\n"
                          "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
                          "        return\n"
                          "    fi\n"
                          "    kind=${positional[n]:-none}\n");
    out += QStringLiteral("    %1_value \"$kind\" \"$cur\"\n}\n\ncomplete -F %1 %2\n").arg(fn, QLatin1String(p.name));
    return out;
}

QString zshCompletion(const Program &p)
{
    const QString fn = QStringLiteral("_") + QLatin1String(p.name);
    const std::vector<const Table *> commands = visible(p);
    QString out = QStringLiteral("#compdef %1\n# zsh completion for %1, written by the program from its option tables; do not edit.\n\n")
                      .arg(QLatin1String(p.name));
    out += fn + QStringLiteral("() {\n  local curcontext=$curcontext state line\n  local -a commands\n  commands=(\n");
    for (const Table *t : commands)
        out += QStringLiteral("    '%1:%2'\n").arg(QLatin1String(t->command), zshQuote(QLatin1String(t->summary)));
    out += QStringLiteral("  )\n  _arguments -C \\\n");
    for (const Option &o : withHelp(p.programOptions))
        out += QStringLiteral("    %1 \\\n").arg(zshOptionSpec(o, true));
    for (const Option &o : p.leadingOptions)
        out += QStringLiteral("    %1 \\\n").arg(zshOptionSpec(o, false));
    out += QStringLiteral("    '1:command:->command' \\\n    '*::argument:->argument'\n");
    out += QStringLiteral("  case $state in\n  command) _describe -t commands command commands ;;\n  argument)\n"
                          "    curcontext=${curcontext%:*:*}:%1-$words[1]:\n    case $words[1] in\n")
               .arg(QLatin1String(p.name));
    for (const Table *t : commands) {
        out += QStringLiteral("    %1)\n      _arguments -s -S \\\n").arg(QLatin1String(t->command));
        for (const Option &o : withHelp(t->options))
            out += QStringLiteral("        %1 \\\n").arg(zshOptionSpec(o, qstrcmp(o.name, helpOption().name) == 0));
        for (const Positional &pos : t->positionals)
            out += QStringLiteral("        '%1:%2:%3' \\\n")
                       .arg(pos.optional ? QStringLiteral(":") : QString(), zshQuote(QLatin1String(pos.name)),
                            zshAction(pos.kind, pos.words));
        out.chop(3);
        out += QStringLiteral("\n      ;;\n");
    }
    out += QStringLiteral("    esac\n    ;;\n  esac\n}\n\n%1 \"$@\"\n").arg(fn);
    return out;
}

} // namespace cmdline
