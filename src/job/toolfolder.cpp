/*
 * Checks the console tool's copy in the work folder against the shipped tools and looks for parts
 * of that copy another account controls. Both functions walk kToolFiles by name, one file at a
 * time.
 */
#include "toolfolder.h"

#include "consoletool.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "fileidentity.h"
#include "workfolder.h"

#include <QStringList>

namespace orbivane {

namespace {

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder + kPathSeparator + name;
}

} // namespace

bool isOutdatedToolCopy(const QString &shippedTools, const QString &toolCopy)
{
    // A tool file missing from the shipped folder is skipped, so it never makes the copy outdated.
    for (const char16_t *name : kToolFiles) {
        const QString shipped = inFolder(shippedTools, text(name));
        if (IsExistingFile(shipped) && !sameBytes(shipped, inFolder(toolCopy, text(name))))
            return true;
    }
    return false;
}

QString foreignToolPart(const QString &toolFolder)
{
    // The folder itself is tested first, so a foreign folder is reported before any file in it.
    QStringList parts{toolFolder};
    for (const char16_t *name : kToolFiles)
        parts.append(inFolder(toolFolder, text(name)));
    for (const QString &part : std::as_const(parts)) {
        // Parts that do not exist are passed over.
        if (FileAttributesOf(part) && !IsOwnPrivateEntry(part))
            return part;
    }
    return {};
}

} // namespace orbivane
