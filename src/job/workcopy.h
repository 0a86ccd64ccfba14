// The copy of an in-place source that the console tool reads while the source stays
// where it is, until the tool renames its complete result over it.
//
// Each copy lies in a folder of its own ("copy-XXXXXX") in the private work folder,
// under the source's own name (the tool names its result after its input), and only
// the user may read it. A folder of that kind found when a run starts is a leftover of
// a run that was killed (runs take turns), and is removed; nothing else in the work
// folder is ever deleted as a work copy.
#pragma once

#include "fileidentity.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace orbivane {

class WorkCopy
{
public:
    // Copies source into a fresh folder of workFolder; ok() says whether that worked
    // and the source stayed the same file, of the same size and time, meanwhile.
    WorkCopy(const QString &source, const QString &workFolder);
    // Removes the copy and its folder, unless it is kept.
    ~WorkCopy();
    WorkCopy(const WorkCopy &) = delete;
    WorkCopy &operator=(const WorkCopy &) = delete;

    bool ok() const { return m_ok; }
    QString path() const { return m_path; }

    // After the tool failed: a source that is gone is given back from the copy; a
    // source that another program changed since the copy was made is left as it is,
    // never written over, and the copy is kept beside it in the work folder. Returns
    // what the user is told beyond the tool's reason ("" when the source is as it
    // was).
    QString recoverAfterFailure(const QString &source);

    // Removes the work copy folders left by runs that were killed.
    static void removeLeftovers(const QString &workFolder);

private:
    void keep();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
    FileStamp m_sourceStamp;
    bool m_ok = false;
};

} // namespace orbivane
