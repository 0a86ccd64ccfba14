/*
 * Splits the one command line of a batch file into byte arguments with a small state machine
 * (inside or outside a quoted stretch, inside or between arguments), and quotes texts so that this
 * split gives them back intact.
 */
#include "commandline.h"

namespace orbivane {

std::optional<QList<QByteArray>> SplitCommandLine(QByteArrayView line)
{
    // Only one terminator is dropped: for "a b\n\n" one newline is left, and the loop rejects it
    // as a second command.
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);

    QList<QByteArray> arguments;
    QByteArray current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\0')
            return std::nullopt;
        // Inside quotes every byte, line breaks included, is kept; a doubled quote adds one quote
        // and skips its twin, so "a""b" gives a"b.
        if (quoted) {
            if (c != '"') {
                current += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            // inArgument is set on the opening quote so that "" yields one empty argument instead
            // of nothing.
            quoted = true;
            inArgument = true;
            break;
        case ' ':
        case '\t':
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            break;
        case '\r':
        case '\n': return std::nullopt; // a second command: a batch line is one command
        default:
            current += c;
            inArgument = true;
            break;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QString QuotedArgument(const QString &text)
{
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace orbivane
