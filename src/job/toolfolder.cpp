#include "toolfolder.h"

#include "consoletool.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "fileidentity.h"
#include "workfolder.h"

#include <array>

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
    for (const char16_t *name : {kConsoleToolMarker, kStartScriptName}) {
        const QString shipped = inFolder(shippedTools, text(name));
        if (IsExistingFile(shipped) && !sameBytes(shipped, inFolder(toolCopy, text(name))))
            return true;
    }
    return false;
}

// change: running it would run whatever that account put there.
QString foreignToolPart(const QString &toolFolder)
{
    const std::array<QString, 3> parts{toolFolder, inFolder(toolFolder, text(kStartScriptName)),
                                       inFolder(toolFolder, text(kConsoleToolMarker))};
    for (const QString &part : parts) {
        if (FileAttributesOf(part) && !IsOwnPrivateEntry(part))
            return part;
    }
    return {};
}

} // namespace orbivane
