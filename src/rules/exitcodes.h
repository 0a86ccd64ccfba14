// The console tool's exit codes, for the tool and every program that starts it.
#pragma once

namespace orbivane {

enum class ExitCode : int {
    // Every page as the rules say (or nothing needed turning).
    rotated = 0,
    // Not rotated and nothing written; the reason is one line on stderr.
    failed = 2,
    // Rotated, but the input was damaged and had to be recovered.
    rotatedWithWarnings = 3,
};

// The status a process sees.
constexpr int exitStatus(ExitCode code)
{
    return static_cast<int>(code);
}

} // namespace orbivane
