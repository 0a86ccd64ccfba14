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

void Form1::PushButton1_Click()
{
    ErrorTrap trap{dialogs(), procedureLocation(QStringLiteral("Form1"), QStringLiteral("PushButton1_Click"))};
    // [100-106] The dialog starts afresh on every click: no file name, several files
    // allowed, its title and its one filter.
    trap.begin(106);
    const std::optional<QStringList> chosen = trap.value(108, [&] {
        return dialogs().openFiles(QString::fromUtf16(kAddFilesTitle),
                                   QString::fromUtf16(kAddFilesFilter));
    });
    // Our dialog has no name buffer to overflow; names that would not have fitted it end
    // the click the same way, before anything is added.
    if (chosen && explorerResultLength(*chosen) > kFileNameBufferSize) {
        trap.run([&] { dialogs().show(tooManyFilesMessage()); });
        return;
    }
    trap.begin(110);
    if (!chosen || chosen->isEmpty())
        return;
    trap.begin(112);
    if (trap.test(114, [&] { return chosen->size() == 1; })) {
        QString path;
        trap.run(116, [&] { path = chosen->first(); });
        trap.run(118, [&] { AddRow(path); });
        return;
    }
    trap.begin(120);
    for (const QString &chosenPath : *chosen) {
        trap.begin(126);
        QString path;
        trap.run(128, [&] { path = chosenPath; });
        trap.run(130, [&] { path = NormalizeSlashes(path); });
        trap.run(132, [&] { AddRow(path); });
    }
}

void Form1::PushButton4_Click()
{
    ErrorTrap trap{dialogs(), procedureLocation(QStringLiteral("Form1"), QStringLiteral("PushButton4_Click"))};
    QString answer;
    trap.run(100, [&] {
        answer = dialogs().inputBox(addAllPrompt(), applicationTitle(),
                                    settings().ReadSetting(SettingKey::Extension, QStringLiteral("pdf")));
        if (!answer.isEmpty())
            settings().WriteSetting(SettingKey::Extension, answer);
    });
    trap.begin(102);
    if (answer.isEmpty())
        return;
    trap.run(104, [&] { settings().WriteSetting(SettingKey::Extension, answer); });

    QString folder;
    trap.run(106, [&] {
        const QString lastFolder = settings().ReadSetting(SettingKey::LastFolder, QString());
        folder = PickFolder(dialogs(), QStringLiteral("Please select folder:"), lastFolder);
    });
    trap.begin(108);
    if (folder.isEmpty())
        return;
    trap.begin(333);
    trap.run(334, [&] { settings().WriteSetting(SettingKey::LastFolder, folder); });

    trap.run(110, [&] { SetMousePointer(Pointer::Hourglass); });
    AddFilesFromFolder(folder, addAllPattern(answer), [this](const QString &path) { AddRow(path); },
                       dialogs(), &trap);
    trap.run(132, [&] { SetMousePointer(Pointer::Default); });
}

void Form1::ListView1_OLEDragOver(QDragMoveEvent *event)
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

void Form1::ListView1_OLEDragDrop(QDropEvent *event)
{
    if (!IsLocalFileDrop(event->mimeData()) || !acceptAsCopy(event))
        return;
    AddItemsAsDropped(event->mimeData()->urls());
}

void Form1::AddItemsAsDropped(const QList<QUrl> &items)
{
    // Whatever one item does, the program goes on with the next and tells the user
    // at the end which items could not be added.
    try {
        const QList<DropFailure> failures = AddDroppedItems(
            items, [this](const QString &path) { AddRow(path); }, dialogs());
        if (!failures.isEmpty())
            dialogs().show(dropFailureMessage(failures));
    } catch (...) {
    }
}

} // namespace orbivane
