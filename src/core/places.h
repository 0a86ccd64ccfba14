// The folders the program works with: its own folder (where java/, Samples/, the
// pointer images and the skin lie) and the work folder for batch and work copies.
// Both come with the platform's own separator (kPathSeparator).
#pragma once

#include <QString>

namespace orbivane {

// The folder holding the program file, without trailing separator (the root keeps
// it: "/", or a drive root "C:\"); links to the program are followed to the real file.
QString programFolder();

// Read again at every call, without trailing separator. On Windows TEMP, else the
// system's temporary folder; on POSIX TEMP, else TMPDIR, else /tmp.
QString workFolder();

} // namespace orbivane
