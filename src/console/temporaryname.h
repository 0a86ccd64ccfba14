// The names of the temporary files AtomicOutput makes, shared by its two seams.
//
// Temporary files are named ".orbivane-<host>-<pid>-<random>.tmp": recognisably ours,
// and telling which process on which machine made them, so that a later run can
// remove those whose maker is gone (a killed run leaves them behind otherwise). The
// host part is eight hex digits of the machine's name: a folder shared between
// machines must not lose a file whose maker runs elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orbivane::console {

// Eight hex digits standing for the machine named `hostName`.
std::string hostTagOf(const std::string &hostName);

// The name for process `pid` on the machine `hostTag`; the low 48 bits of `random`.
std::string temporaryName(const std::string &hostTag, long pid, std::uint64_t random);

// The process id in a temporary name made on the machine `hostTag`, or nullopt when
// `name` is no such name.
std::optional<long> temporaryNameMaker(const std::string &name, const std::string &hostTag);

} // namespace orbivane::console
