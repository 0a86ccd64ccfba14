// The sample files: a few PDF files in the "Samples" folder beside the program, so a
// new user can try a rotation at once. The first start that finds files there records
// their full paths, scrambled, in the "Snapshot" setting; "Load Sample/Example Files"
// copies those that still exist, fresh, into a folder of the user's own, puts the
// copies into the list and offers to open their folder. The program folder is only
// ever read: rotating the samples in place works for every user and leaves the
// installed files as they were.
#pragma once

#include <QString>
#include <QStringList>

namespace orbivane {

class Form1;
class SettingsStore;

inline constexpr char16_t kOpenSamplesQuestion[] =
    u"Would you like this software to open the folder where these sample files are stored "
    u"(so that you can view them before working with them)?";

// The "Samples" folder directly inside programFolder.
QString SamplesFolder(const QString &programFolder);

// The user's own "Samples" folder, in the platform's folder for the program's data
// (~/.local/share/orbivane/Samples, %APPDATA%\orbivane\Samples).
QString UserSamplesFolder();

// Records the files lying directly in the Samples folder (folders left out), in the
// order the folder lists them, as the "Snapshot" setting: their full paths joined
// with "|", scrambled. No files: the empty text, so the next start tries again.
// Failures (an unreadable folder, a record too long to scramble, a failed write)
// reach the caller.
void RecordSampleFiles(SettingsStore &settings, const QString &programFolder);

// The paths of the record: unscrambled and split at "|"; none for an empty or absent
// record. Throws AppError 6 "Overflow" for a record too long to unscramble.
QStringList RecordedSamplePaths(const SettingsStore &settings);

// Copies each recorded sample that still exists into the user's Samples folder
// (replacing an earlier copy) and appends the copy to the window's list unless it is
// listed already (exact comparison); then asks whether to open that folder in the
// desktop's file manager and does so on Yes.
void LoadSampleFiles(Form1 &form);

} // namespace orbivane
