// The folder picker: the platform's folder browser, opened with a folder preselected,
// returning the chosen folder as a path the callers store and show.
#pragma once

#include <QString>

namespace orbivane {

class Dialogs;

// Shows the folder browser with prompt, initialFolder selected when it exists.
// Returns the chosen folder with the platform's separator: the root as "/" (a drive
// root as "C:\" on Windows), any other folder without a trailing separator; the empty
// text when the user cancels or picks something that is no folder of the file system.
QString PickFolder(Dialogs &dialogs, const QString &prompt, const QString &initialFolder);

} // namespace orbivane
