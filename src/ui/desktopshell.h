// The desktop's own shell, for what the program hands over to it rather than doing
// itself: opening a folder in the user's file manager. Tests give the window a
// recording shell instead of the real one.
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
};

// The real desktop, through QDesktopServices.
class QtDesktopShell final : public DesktopShell
{
public:
    bool openFolder(const QString &folder) override;
};

// One QtDesktopShell for the whole program.
DesktopShell &systemDesktopShell();

} // namespace orbivane
