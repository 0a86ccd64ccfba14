// How many pages a listed file has, as the console tool counts them: the window
// never parses a PDF itself, so a damaged file can fail the tool but never the window.
#pragma once

#include <QString>

#include <optional>

namespace orbivane {

// The page count of the file at path; nothing when it cannot be told (a file that
// cannot be read or needs a password, a tool that cannot be run or handed the name).
std::optional<int> pageCountOf(const QString &programFolder, const QString &path);

// The count in the tool's "pages: N" line; nothing for any other line.
std::optional<int> pageCountInToolLine(const QString &line);

} // namespace orbivane
