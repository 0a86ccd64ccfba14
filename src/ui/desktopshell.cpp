#include "desktopshell.h"

#include <QDesktopServices>
#include <QUrl>

namespace orbivane {

bool QtDesktopShell::openFolder(const QString &folder)
{
    // A local-file URL, never a text the desktop would parse: spaces, "#", "?" or
    // a leading "-" in the path stay part of the folder's name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

DesktopShell &systemDesktopShell()
{
    static QtDesktopShell shell;
    return shell;
}

} // namespace orbivane
