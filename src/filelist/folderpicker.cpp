#include "folderpicker.h"

#include "core/dialogs.h"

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
    while (chosen.size() > 1 && chosen.endsWith(u'/'))
        chosen.chop(1);
    return chosen;
}

} // namespace orbivane
