// The text of "About Orbivane": the version, the licence, the libraries the program
// uses with their licences, and where the settings are kept.
#pragma once

#include <QString>

namespace orbivane {

struct AboutFacts
{
    QString version;
    QString qtVersion;
    // Set where page previews are built in: poppler's version.
    QString popplerVersion;
    // Where the settings are kept: a file, or on Windows a registry key.
    QString settingsPlace;
    // Scans are judged upright with Tesseract and Leptonica (not in the Windows build).
    bool judgesScans = true;
};

// The facts of this build and this user.
AboutFacts thisProgramsFacts();

QString aboutText(const AboutFacts &facts);

inline constexpr char16_t kAboutCaption[] = u"About Orbivane";

} // namespace orbivane
