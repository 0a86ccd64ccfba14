// How a rotation run stands, for what shows it outside the window (the taskbar button,
// the desktop's launcher).
#pragma once

namespace orbivane {

struct RunProgress
{
    bool running = false;
    double percent = 0.0; // of the files handed to the tool so far
    bool failures = false; // some file of this run could not be rotated
    bool stopping = false; // the user stopped the run; the current file is being ended
};

} // namespace orbivane
