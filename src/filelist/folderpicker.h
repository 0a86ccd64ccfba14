// The folder picker: the platform's folder browser, opened with a folder preselected,
// returning the chosen folder as a path the callers store and show.
#pragma once

#include <QString>

namespace orbivane {

class Dialogs;

// Shows the folder browser with prompt, initialFolder selected when it exists.
// Returns the chosen folder: the root as "/", any other folder without a trailing
// "/"; the empty text when the user cancels or picks something that is no folder
// of the file system.
QString PickFolder(Dialogs &dialogs, const QString &prompt, const QString &initialFolder);

} // namespace orbivane
