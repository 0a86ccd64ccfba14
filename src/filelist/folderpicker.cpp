#include "folderpicker.h"

#include "core/dialogs.h"
#include "core/pathfiles.h"

#include <QDir>

namespace orbivane {

QString PickFolder(Dialogs &dialogs, const QString &prompt, const QString &initialFolder)
{
    QString chosen = dialogs.browseForFolder(prompt, initialFolder);
    // A path ends at its first NUL, as the platform hands it over.
    const qsizetype nul = chosen.indexOf(QChar(u'\0'));
    if (nul >= 0)
        chosen.truncate(nul);
    if (chosen.isEmpty() || !QDir::isAbsolutePath(chosen))
        return {};
    // No trailing separator but at the root ("/", or a drive root "C:\").
    chosen = QDir::toNativeSeparators(chosen);
    while (chosen.size() > 1 && chosen.endsWith(kPathSeparator)
           && !(kPathSeparator == u'\\' && chosen.size() == 3 && chosen[1] == u':'))
        chosen.chop(1);
    return chosen;
}

} // namespace orbivane
