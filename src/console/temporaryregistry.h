// A per-user list of the named temporary files the tool has made and not yet given
// their final name or removed, kept outside the output folders (under
// $XDG_STATE_HOME/orbivane/temporaries, else ~/.local/state/...). A killed run's
// leftovers are found through it, so no run has to list a whole output folder, which
// costs time in proportion to the folder's size.
#pragma once

#include <string>

namespace orbivane::console {

enum class Recorded { yes, nameTaken, unavailable };

// Notes that the temporary file `name` (see temporaryname.h) is about to be made in the
// open folder `folderFd`, opened as `folderPath`. nameTaken: a record of that name
// exists, pick another name; unavailable: there is no usable list (no home, read-only),
// and the file goes unrecorded.
Recorded recordTemporary(int folderFd, const std::string &folderPath, const std::string &name);

// Drops the record of `name` once the file has its final name or is gone.
void forgetTemporary(const std::string &name);

// Removes the recorded temporary files of this machine whose maker no longer runs,
// with their records. False when there is no usable list, so the caller cannot know
// where a killed run left its files.
bool removeRecordedLeftovers(const std::string &hostTag);

} // namespace orbivane::console
