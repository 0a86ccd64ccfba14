#include "argumentquoting.h"

namespace orbivane {

QString QuotedProgramArgument(const QString &argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += u'"';
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only in front of a double quote: there each one is
        // doubled, and one more escapes the quote itself.
        quoted += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows: trailing backslashes would escape it.
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

bool cmdMayExpand(QStringView line, ScriptExpansion expansion)
{
    if (expansion == ScriptExpansion::Twice)
        return line.contains(u'%');
    // cmd.exe looks for the closing "%" of each "%" it meets; "%%" encloses nothing,
    // so its second "%" may still open a stretch with the next one.
    qsizetype previous = -1;
    for (qsizetype at = line.indexOf(u'%'); at >= 0; at = line.indexOf(u'%', at + 1)) {
        if (previous >= 0 && at > previous + 1)
            return true;
        previous = at;
    }
    return false;
}

std::optional<QString> CommandScriptLine(const QString &script, const QStringList &arguments,
                                         ScriptExpansion expansion)
{
    if (script.contains(u'%') || script.contains(u'"') || script.contains(QChar(u'\0')))
        return std::nullopt;
    QString quotedArguments;
    for (const QString &argument : arguments) {
        if (argument.contains(u'"') || argument.contains(u'\n') || argument.contains(u'\r')
            || argument.contains(QChar(u'\0')))
            return std::nullopt;
        quotedArguments += u' ' + QuotedProgramArgument(argument);
    }
    if (cmdMayExpand(quotedArguments, expansion))
        return std::nullopt;
    return u'"' + script + u'"' + quotedArguments;
}

} // namespace orbivane
