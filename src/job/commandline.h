// The one command line of a batch file, split into arguments by the double-quote rule,
// and its inverse for texts we put into such a line.
//
// The rule: blanks (space, tab) outside double quotes separate arguments; a double
// quote opens or closes a quoted stretch and is itself dropped; quoted and unquoted
// stretches that touch form one argument; "" is an empty argument. Inside a quoted
// stretch two double quotes stand for one literal double quote, and a line break is
// part of the argument. Nothing else is special: no backslash escapes, no variables,
// no wildcards - a "\" in a file name stays a "\".
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace orbivane {

// The arguments of a command line; nothing when the line cannot be read: an unbalanced
// double quote, a second line outside quotes, or a NUL byte. One line break at the very
// end (LF or CR LF, as an editor leaves it) is not part of the line.
std::optional<QList<QByteArray>> SplitCommandLine(QByteArrayView line);

// text in double quotes, with every double quote inside doubled, so SplitCommandLine
// gives it back as one intact argument.
QString QuotedArgument(const QString &text);

} // namespace orbivane
