// Readable failure messages for texts: GoogleTest finds PrintTo beside QString, in the
// global namespace.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
