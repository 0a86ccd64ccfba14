// Restoring the original: every update the tool appends records the length and
// SHA-256 of the bytes in front of it (incrementalupdate.h), so the file as it was
// before the rotation is still there, byte for byte. A restore checks that the file's
// last update is one of ours, that nothing was appended after it and that the bytes in
// front of it still hash to the record, then writes exactly those bytes to
// <output folder>/<input's file name>, atomically, as every output is written.
// Anything else fails with "this file cannot be restored: <why>" and writes nothing.
// A check only (checkOnly) reads the end of the file and says whether the last update
// is ours with nothing after it; it writes nothing either way.
#pragma once

#include "console/rotatejob.h"

#include <string>

namespace orbivane::console {

class RestoreJob final
{
public:
    RestoreJob(std::string input, std::string outputFolder, bool checkOnly = false);
    RotateResult run();

private:
    std::string m_input;
    std::string m_outputFolder;
    bool m_checkOnly;
};

} // namespace orbivane::console
