// The desktop's own shell, for what the program hands over to it rather than doing
// itself: opening a folder in the user's file manager, a file in a viewer of its type, a
// file's folder with the file picked out. Tests give the window a recording shell
// instead of the real one.
#pragma once

#include <QString>

namespace orbivane {

class DesktopShell
{
public:
    virtual ~DesktopShell() = default;

    // Opens folder in the desktop's file manager. False when the desktop could not
    // be asked to (no file manager, no such folder); nothing is shown either way.
    virtual bool openFolder(const QString &folder) = 0;
    // Opens file with the program the desktop has for its type, never with this program
    // itself. False when no other program for the type could be started.
    virtual bool openFile(const QString &file)
    {
        (void)file;
        return false;
    }
    // Shows the folder that holds file, with the file picked out where the file manager
    // can do that; otherwise just the folder.
    virtual bool showInFolder(const QString &file);
};

// The real desktop, through QDesktopServices.
class QtDesktopShell final : public DesktopShell
{
public:
    bool openFolder(const QString &folder) override;
    bool openFile(const QString &file) override;
    bool showInFolder(const QString &file) override;
};

// One QtDesktopShell for the whole program.
DesktopShell &systemDesktopShell();

} // namespace orbivane
