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

std::optional<QString> CommandScriptLine(const QString &script, const QStringList &arguments)
{
    QString line = u'"' + script + u'"';
    for (const QString &argument : arguments) {
        if (argument.contains(u'%') || argument.contains(u'"') || argument.contains(u'\n')
            || argument.contains(u'\r') || argument.contains(QChar(u'\0')))
            return std::nullopt;
        line += u' ' + QuotedProgramArgument(argument);
    }
    if (script.contains(u'%') || script.contains(u'"') || script.contains(QChar(u'\0')))
        return std::nullopt;
    return line;
}

} // namespace orbivane
