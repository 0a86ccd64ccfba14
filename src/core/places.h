// The folders the program works with: its own folder (where java/, Samples/, the
// pointer images and the skin lie) and the work folder for batch and work copies.
#pragma once

#include <QString>

namespace orbivane {

// The folder holding the program file, without trailing separator ("/" for the root);
// links to the program are followed to the real file.
QString programFolder();

// TEMP, else TMPDIR, else /tmp; read again at every call, without trailing separator.
QString workFolder();

} // namespace orbivane
