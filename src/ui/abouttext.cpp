/*
 * Gathers the facts of this build and user, then turns them into the lines of the About text.
 * thisProgramsFacts reads the version set on the application and the Qt version, and adds
 * poppler's version only when the build defines it. The settings place is a registry key on
 * Windows and the settings file elsewhere. aboutText joins its lines with line breaks, using empty
 * strings as blank lines, and adds the poppler paragraph and the scan libraries only when the
 * facts say so.
 */
#include "abouttext.h"

#include "core/settings.h"
#include "core/settingsbackend.h"

#include <QCoreApplication>
#include <QStringList>

namespace orbivane {

AboutFacts thisProgramsFacts()
{
    AboutFacts facts;
    // Empty when the application set no version, and aboutText then shows the name alone.
    facts.version = QCoreApplication::applicationVersion();
    // qVersion gives the Qt version running the program, not the one it was built against.
    facts.qtVersion = QString::fromLatin1(qVersion());
#ifdef ORBIVANE_POPPLER_VERSION
    facts.popplerVersion = QStringLiteral(ORBIVANE_POPPLER_VERSION);
#endif
#ifdef Q_OS_WIN
    facts.settingsPlace = QStringLiteral("the registry, HKEY_CURRENT_USER\\")
                          + QString::fromUtf16(kUserSettingsKey);
    // The Windows build reports no upright judging of scans, so the Tesseract line is left out.
    facts.judgesScans = false;
#else
    facts.settingsPlace = SettingsStore::currentUserSettingsFile()
                          + QStringLiteral(", section Orbivane");
#endif
    return facts;
}

QString aboutText(const AboutFacts &facts)
{
    QStringList lines;
    lines << (facts.version.isEmpty() ? QStringLiteral("Orbivane")
                                      : QStringLiteral("Orbivane %1").arg(facts.version))
          << QStringLiteral("Rotates every page of many PDF files in one batch.") << QString()
          << QStringLiteral("Licence: MIT.");
    // An empty poppler version means a build without previews, which omits both this paragraph and
    // the poppler library line.
    if (!facts.popplerVersion.isEmpty()) {
        // poppler is GPL-2 or GPL-3; linked into the window beside Qt (LGPL-3), the
        // program as a whole can only be passed on under the GPL version 3.
        lines << QStringLiteral("This build draws page previews with poppler, which is licensed "
                                "under the GNU GPL (version 2 or 3). Linked with it, the program "
                                "\"orbivane\" as a whole is distributed under the GNU GPL "
                                "version 3; its own source code remains under the MIT licence, "
                                "and the console tool does not use poppler.");
    }
    lines << QString() << QStringLiteral("Libraries:")
          << QStringLiteral("  Qt %1 (LGPL-3.0)").arg(facts.qtVersion)
          << QStringLiteral("  qpdf (Apache-2.0), in the console tool");
    if (facts.judgesScans)
        lines << QStringLiteral("  Tesseract (Apache-2.0) and Leptonica (BSD-2-Clause), to set "
                                "scanned pages upright");
    if (!facts.popplerVersion.isEmpty())
        lines << QStringLiteral("  poppler %1 (GPL-2.0 or GPL-3.0), for page previews")
                     .arg(facts.popplerVersion);
    lines << QString() << QStringLiteral("Settings are stored in %1").arg(facts.settingsPlace);
    // The empty QString items become blank lines between the sections.
    return lines.join(u'\n');
}

} // namespace orbivane
