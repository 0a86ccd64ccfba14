// Restoring the original: every update the tool appends records the length and
// SHA-256 of the bytes in front of it and of itself (incrementalupdate.h), so the file
// as it was before the rotation is still there, byte for byte. A restore checks that
// the file ends exactly in an update of ours, as it was written (updateverification.h),
// and that the bytes in front of it still hash to the record; it writes exactly those
// bytes to <output folder>/<input's file name>, atomically, and they replace nothing
// until they have passed the check every output passes: read strictly, with the
// rotated file's number of pages. Anything else fails with "this file cannot be
// restored: <why>" and writes nothing.
// A check only (checkOnly) verifies the update (not the bytes in front of it) and says
// whether a restore could be; it writes nothing either way.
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
