// The folders the program works with: its own folder (where java/, Samples/, the
// pointer images and the skin lie) and the work folder for batch and work copies.
// Both come with the platform's own separator (kPathSeparator).
#pragma once

#include <QString>

namespace orbivane {

// The folder holding the program file, without trailing separator (the root keeps
// it: "/", or a drive root "C:\"); links to the program are followed to the real file.
QString programFolder();

// The user's temporary folder, read again at every call, without trailing separator.
// On Windows TEMP, else the system's temporary folder; on POSIX TEMP, else TMPDIR,
// else XDG_RUNTIME_DIR, else /tmp.
QString temporaryFolder();

// The program's own folder inside the temporary folder, where a run keeps its tool
// copy, batch file, lock and work copies: "Orbivane" on Windows, "orbivane-<user
// number>" on POSIX, so users who share one temporary folder never share it. It is
// made private to the user by the run (makePrivateFolder); nothing outside it is
// ever deleted as the program's own.
QString workFolder();

} // namespace orbivane
