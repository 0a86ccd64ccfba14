// Whether a file ends exactly in an update this tool wrote, nothing added to it or
// changed in it since: only then does giving back the bytes in front of it drop
// nothing but the rotation.
//
// A record that covers the update (its length and SHA-256, see incrementalupdate.h) is
// held against the bytes from the end of the original to the end of the file, read
// block by block. A record written by an earlier version covers only the original; its
// update is built again from the original, with the values the update gave the objects
// it holds (/Rotate, and the /Parent and /Count that a rotation mends), and compared
// byte for byte, so anything else added or changed shows.
#pragma once

#include "console/incrementalupdate.h"

#include <optional>
#include <string>

namespace orbivane::console {

class InputFile;

// The record of the file's last update when that update is exactly as this tool wrote
// it; otherwise nullopt, with `why` saying what is in the way. The bytes in front of
// the update are not hashed here (the record's SHA-256 of them is the caller's to hold
// them to).
std::optional<UpdateRecord> verifiedUpdateRecord(const InputFile &input, std::string &why);

} // namespace orbivane::console
