// A question put to the shipped console tool directly (no batch file in between): its
// start script in the program folder is run with the arguments as given, hidden, and
// its exit code and error output come back.
#pragma once

#include "rotationrun.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orbivane {

struct ToolAnswer
{
    bool started = false;
    int exitCode = -1;
    ToolOutcome said; // its reason or report line, when it gave one
};

// Runs the tool and waits for it; with pumpEvents the window's events go on meanwhile.
ToolAnswer askConsoleTool(const QString &programFolder, const QList<QByteArray> &arguments,
                          bool pumpEvents);

} // namespace orbivane
