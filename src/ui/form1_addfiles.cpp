// Adding files: "Add PDF File(s)" (the open dialog), "Add All PDF File(s) In Folder"
// (an extension, a folder, its whole tree) and files and folders dropped onto the list.
#include "form1.h"

#include "core/apptitle.h"
#include "core/dialogs.h"
#include "core/errortrap.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/addfiles.h"
#include "filelist/folderpicker.h"

#include <QDropEvent>
#include <QMimeData>

#include <optional>

namespace orbivane {

namespace {

// A drop never moves the user's files: a source told "moved" may delete its originals.
// Copy when the source allows it, else link; a source that offers nothing but a move
// is refused.
bool acceptAsCopy(QDropEvent *event)
{
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    return false;
}

} // namespace

void Form1::addFiles()
{
    ErrorTrap trap{dialogs(), Procedure::AddFiles};
    // The dialog starts afresh on every click: no file name, several files
    // allowed, its title and its one filter.
    const std::optional<QStringList> chosen = trap.value(AddFilesStep::OpenDialog, [&] {
        return dialogs().openFiles(QString::fromUtf16(kAddFilesTitle),
                                   QString::fromUtf16(kAddFilesFilter));
    });
    // Our dialog has no name buffer to overflow; names that would not have fitted it end
    // the click the same way, before anything is added.
    if (chosen && explorerResultLength(*chosen) > kFileNameBufferSize) {
        trap.run([&] { dialogs().show(tooManyFilesMessage()); });
        return;
    }
    if (!chosen || chosen->isEmpty())
        return;
    if (trap.test(AddFilesStep::CheckOneFile, [&] { return chosen->size() == 1; })) {
        QString path;
        trap.run(AddFilesStep::TakeOneFile, [&] { path = chosen->first(); });
        trap.run(AddFilesStep::AddOneFile, [&] { addRow(path); });
        return;
    }
    for (const QString &chosenPath : *chosen) {
        QString path;
        trap.run(AddFilesStep::TakeFile, [&] { path = chosenPath; });
        trap.run(AddFilesStep::NormalizeFile, [&] { path = NormalizeSlashes(path); });
        trap.run(AddFilesStep::AddFile, [&] { addRow(path); });
    }
}

void Form1::addAllFilesInFolder()
{
    ErrorTrap trap{dialogs(), Procedure::AddAllInFolder};
    QString answer;
    trap.run(AddAllInFolderStep::AskExtension, [&] {
        answer = dialogs().inputBox(
            addAllPrompt(), applicationTitle(),
            settings().ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")));
        if (!answer.isEmpty())
            settings().WriteSetting(SettingKey::AddAllExtension, answer);
    });
    if (answer.isEmpty())
        return;
    trap.run(AddAllInFolderStep::StoreExtension,
             [&] { settings().WriteSetting(SettingKey::AddAllExtension, answer); });

    QString folder;
    trap.run(AddAllInFolderStep::PickFolder, [&] {
        const QString lastFolder = settings().ReadSetting(SettingKey::AddAllFolder, QString());
        folder = PickFolder(dialogs(), QStringLiteral("Please select folder:"), lastFolder);
    });
    if (folder.isEmpty())
        return;
    trap.run(AddAllInFolderStep::StoreLastFolder,
             [&] { settings().WriteSetting(SettingKey::AddAllFolder, folder); });

    trap.run(AddAllInFolderStep::ShowBusyPointer, [&] { setMousePointer(Pointer::Hourglass); });
    AddFilesFromFolder(
        folder, addAllPattern(answer), [this](const QString &path) { addRow(path); }, dialogs(),
        &trap);
    trap.run(AddAllInFolderStep::ShowDefaultPointer, [&] { setMousePointer(Pointer::Default); });
}

void Form1::acceptFilesDraggedOver(QDragMoveEvent *event)
{
    // Only a list of local files and folders may be dropped; text and anything else
    // is refused here, before it can arrive.
    if (IsLocalFileDrop(event->mimeData())) {
        acceptAsCopy(event);
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void Form1::addDroppedFiles(QDropEvent *event)
{
    if (!IsLocalFileDrop(event->mimeData()) || !acceptAsCopy(event))
        return;
    addItemsAsDropped(event->mimeData()->urls());
}

void Form1::addItemsAsDropped(const QList<QUrl> &items)
{
    // Whatever one item does, the program goes on with the next and tells the user
    // at the end which items could not be added.
    try {
        const QList<DropFailure> failures = AddDroppedItems(
            items, [this](const QString &path) { addRow(path); }, dialogs());
        if (!failures.isEmpty())
            dialogs().show(dropFailureMessage(failures));
    } catch (...) {
    }
}

} // namespace orbivane
