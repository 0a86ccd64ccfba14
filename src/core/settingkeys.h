// Frozen identifiers: the keys of the settings store, each spelled exactly as stored.
//
// A user's settings file outlives every version of the program, so the stored texts
// never change; add new keys at the end. The names say what is kept; the values are
// the legacy texts on disk.
#pragma once

#include <QString>

namespace orbivane::SettingKey {
// "1" clockwise, "2" counter-clockwise.
inline const QString Direction = QStringLiteral("Direction");
// The chosen angle's option: "4" 90, "3" 180, "5" 270 degrees.
inline const QString AngleOption = QStringLiteral("Rotation Degrees");
// The signed angle the run rotates by ("90" ... "-270").
inline const QString SignedAngle = QStringLiteral("Degrees");
// The destination folder as typed.
inline const QString DestinationFolder = QStringLiteral("Output Folder");
// "Save results to this folder:" and "Save results in folder of original file".
inline const QString SaveToChosenFolder = QStringLiteral("Option6");
inline const QString SaveBesideOriginal = QStringLiteral("Option7");
// "Add All PDF File(s) In Folder": the extension asked for and the last folder chosen.
inline const QString AddAllExtension = QStringLiteral("Extension");
inline const QString AddAllFolder = QStringLiteral("LastFolder");
// Where the destination folder's picker ("...") starts.
inline const QString DestinationPickerFolder = QStringLiteral("LastFolderDot");
// The scrambled record of the sample files.
inline const QString SampleRecord = QStringLiteral("Snapshot");
} // namespace orbivane::SettingKey
