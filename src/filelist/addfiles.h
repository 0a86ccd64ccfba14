// Adding files to the list: the rules behind "Add PDF File(s)" (the open dialog's
// result), "Add All PDF File(s) In Folder" (AddFilesFromFolder) and files and folders
// dropped onto the list. The window supplies the list through an AddRowFunction, so
// everything here is tested without a window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMimeData;

namespace orbivane {

class Dialogs;
class ErrorTrap;

// Appends one row whose text is the path, unchanged.
using AddRowFunction = std::function<void(const QString &path)>;

// ---- "Add PDF File(s)" -------------------------------------------------------------

inline constexpr char16_t kAddFilesTitle[] =
    u"Add File(s) - Use Ctrl & Shift to select multiple files";

// The one filter of the open dialog: PDF files, also those whose extension is written
// in capitals (a file dialog may match names with letter case).
inline constexpr char16_t kAddFilesFilter[] = u"PDF Files (*.pdf *.PDF)";

// The room the dialog's result had, in characters, terminators included.
inline constexpr int kFileNameBufferSize = 30000;

QString tooManyFilesMessage();

// The length the chosen files take in the Explorer-style result, terminators
// included: one file is its path and a NUL; several are the folder and each name,
// every one followed by a NUL, and one more NUL at the end.
qsizetype explorerResultLength(const QStringList &chosen);

// ---- "Add All PDF File(s) In Folder" and dropped folders ---------------------------

QString addAllPrompt();

// "*." followed by the answer taken verbatim: "pdf" gives "*.pdf", "*" gives "*.*".
QString addAllPattern(const QString &extension);

// `folder` joined with `name` by one separator, also when the folder is the root.
QString joinPath(const QString &folder, const QString &name);

// Walks `folder` (without trailing "/"; the root is "/") and all its qualifying
// subfolders breadth first and appends, folder by folder, every file whose name
// matches `pattern`, does not begin with "~", is a file the process may open and whose
// attributes are not exactly hidden + archive; each path passes NormalizeSlashes. The
// walk reports its own errors through `dialogs`. With a trap, every other step runs
// through it under its AddAllInFolderStep (a failing step is reported and the work
// goes on); without one, the first failure is thrown to the caller.
void AddFilesFromFolder(const QString &folder, const QString &pattern, const AddRowFunction &addRow,
                        Dialogs &dialogs, ErrorTrap *trap = nullptr);

// ---- Drag and drop -------------------------------------------------------------

// True when the dragged data is a list of local files and folders and nothing else.
bool IsLocalFileDrop(const QMimeData *data);

// One dropped item that could not be added, and why.
struct DropFailure
{
    QString item;
    QString reason;
};

// Adds the dropped items in the order given: a folder through AddFilesFromFolder with
// "*.*", anything else as a row unchanged. A failing item does not stop the others;
// the failures come back for the user to see.
QList<DropFailure> AddDroppedItems(const QList<QUrl> &urls, const AddRowFunction &addRow,
                                   Dialogs &dialogs);

// The message that tells the user which dropped items failed.
QString dropFailureMessage(const QList<DropFailure> &failures);

} // namespace orbivane
