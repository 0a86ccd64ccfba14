// "Restore original" for a listed file: the console tool gives the file back as it was
// before its last rotation by this program, byte for byte, in its own place. The tool
// writes its result as it writes every result (complete, then renamed over the file),
// so a restore that fails leaves the file exactly as it was.
#pragma once

#include <QString>

namespace orbivane {

// The shipped tool's start script in the program folder.
QString ConsoleToolStartScript(const QString &programFolder);

// True when the tool says the file could be restored: it ends exactly in one of this
// program's rotations, nothing added to it or changed in it since.
bool CanRestoreOriginal(const QString &programFolder, const QString &path);

struct RestoreOutcome
{
    bool restored = false;
    QString reason; // why not, for the user
};

// Restores path in place. Window events go on while the tool works.
RestoreOutcome RestoreOriginal(const QString &programFolder, const QString &path);

} // namespace orbivane
