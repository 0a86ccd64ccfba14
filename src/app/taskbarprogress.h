// A run's progress where the desktop shows it outside the window: the taskbar button
// on Windows (ITaskbarList3), the launcher's icon on Linux desktops that read the
// Unity launcher entry over the session D-Bus. Both are optional: where neither is
// there, showing progress does nothing.
//
// This is the seam: taskbarprogress_posix.cpp and taskbarprogress_win.cpp.
#pragma once

#include "ui/runprogress.h"

#include <QVariantMap>

#include <memory>

class QWidget;

namespace orbivane {

class TaskbarProgress
{
public:
    virtual ~TaskbarProgress() = default;
    virtual void show(const RunProgress &progress) = 0;
};

// The platform's progress display for window's taskbar button or launcher icon.
std::unique_ptr<TaskbarProgress> desktopTaskbarProgress(QWidget *window);

// The launcher entry's properties for progress: "progress" (0 to 1) and
// "progress-visible"; "urgent" while files have failed.
QVariantMap launcherEntryProperties(const RunProgress &progress);

// The value the taskbar shows, in ten-thousandths (0 to 10000), from a percentage that
// may be anything.
int taskbarSteps(double percent);

} // namespace orbivane
