// Adding files through the main window: "Add PDF File(s)", "Add All PDF File(s) In
// Folder" and dropping onto the list, on real folder trees.
#include "ui/form1.h"

#include "core/apperror.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelist/addfiles.h"
#include "filelist/filetree.h"
#include "support/scripteddialogs.h"
#include "support/settingsfakes.h"
#include "ui/filelistview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Each test gets its own temporary settings folder, dialog script and main window. Members are
// built in declaration order, so m_settingsDir exists before settings is given its file path, and
// settings exists before form takes it.
class AddFiles : public ::testing::Test
{
protected:
    // The settings file inside the fixture's temporary folder. A second SettingsStore on the same
    // path sees what the first one wrote, as a later start of the program would.
    QString settingsFile() const { return m_settingsDir.filePath(QStringLiteral("settings.ini")); }

    // Returns the window's rows as text, from top to bottom. Rows are numbered from 1 to
    // rowCount(), so an empty list gives an empty QStringList.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 1; row <= form.rowCount(); ++row)
            texts.append(form.rowText(row));
        return texts;
    }

    QTemporaryDir m_settingsDir;
    ScriptedDialogs dialogs;
    SettingsStore settings{settingsFile()};
    // The window takes the fixture's scripted dialogs and settings, and its program folder comes
    // from the build's ORBIVANE_PROGRAM_DIR definition.
    Form1 form{{.dialogs = dialogs,
                .settings = settings,
                .programFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR)}};
};

// The entry `relative` (written with "/") of folder, as the window lists it: with
// the platform's separators.
QString in(const QString &folder, const QString &relative)
{
    // For example, in(top, "sub/c.pdf") gives top, then kPathSeparator, then "sub" and "c.pdf"
    // joined by the platform's own separator.
    return folder + kPathSeparator + QDir::toNativeSeparators(relative);
}

// A path as the file dialog answers with it: on Windows on a drive, with "\\".
QString dialogPath(const QString &path)
{
#ifdef Q_OS_WIN
    // For example, "/data/one.pdf" comes back from the dialog as "C:\data\one.pdf".
    return QStringLiteral("C:") + QDir::toNativeSeparators(path);
#else
    return path;
#endif
}

// The exact prompt the input box must show, with the "\r\r" line breaks the window passes.
const QString kPrompt = QStringLiteral(
    "Enter file extension to load:\r\r"
    "(* for all files, txt for all txt files, doc for all doc files, etc.)");

// A tree with every kind of file the folder add must tell apart:
//   top/a.pdf, top/B.PDF, top/notes.txt, top/~$lock.pdf (never from a folder),
//   top/.hidden.pdf (hidden + archive: skipped), top/.kept.pdf (hidden, read-only: added),
//   top/sub/c.pdf, top/sub/deeper/d.pdf, top/zsub/e.pdf
void buildTree(FileTree &tree)
{
    // Names use "/" and are relative to the tree's root.
    for (const char *name :
         {"top/a.pdf", "top/B.PDF", "top/notes.txt", "top/~$lock.pdf", "top/.hidden.pdf",
          "top/.kept.pdf", "top/sub/c.pdf", "top/sub/deeper/d.pdf", "top/zsub/e.pdf"})
        tree.file(QString::fromUtf8(name));
#ifdef Q_OS_WIN
    // Hidden is an attribute there, not a leading dot.
    tree.setAttributes(QStringLiteral("top/.hidden.pdf"),
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    // Read-only is what lets this hidden file in, going by the rows the tests expect. .hidden.pdf
    // has the same attributes without read-only, and it is skipped.
    tree.setAttributes(QStringLiteral("top/.kept.pdf"),
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
#else
    // On POSIX the leading dot makes both files hidden. Mode 0444, read-only for everyone, is the
    // only thing that tells .kept.pdf apart from .hidden.pdf.
    tree.setMode(QStringLiteral("top/.kept.pdf"), 0444);
#endif
}

} // namespace

// ---- "Add PDF File(s)" -----------------------------------------------------------------

TEST_F(AddFiles, DialogRowsFollowTheOneAndManyFileRules)
{
    // Each case is one click: chosen is the dialog's answer and added is the rows that click must
    // append. A single file keeps its doubled "//", while several files are normalised. An empty
    // answer (cancelled) adds nothing, and choosing the same file again adds a second row instead
    // of skipping it.
    const struct
    {
        QStringList chosen;
        QStringList added;
    } cases[] = {
        {{}, {}}, // cancelled
        {{"/data//one.pdf"}, {"/data//one.pdf"}}, // one file: as chosen
        {{"/a.pdf", "/b.pdf", "/c.pdf"}, {"/a.pdf", "/b.pdf", "/c.pdf"}}, // in the root
        {{"/data//x.pdf", "/data//y.pdf"}, {"/data/x.pdf", "/data/y.pdf"}}, // several: normalised
        {{"/data//one.pdf"}, {"/data//one.pdf"}}, // the same file again
    };
    // Rows build up across the cases, so after all five the list holds 0 + 1 + 3 + 2 + 1 = 7 rows.
    QStringList expected;
    for (const auto &c : cases) {
        QStringList chosen;
        for (const QString &path : c.chosen)
            chosen << dialogPath(path);
        // The answer is queued before the click, because the click takes the next queued answer.
        dialogs.openFilesAnswers.push_back(chosen);
        form.addFilesButton()->click();
        for (const QString &path : c.added)
            expected << dialogPath(path);
        EXPECT_EQ(rows(), expected);
        // The dialog is checked on every pass, the cancelled one included: each click shows it
        // with the same title.
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.last().kind, ShownDialog::Kind::OpenFiles);
        EXPECT_EQ(dialogs.last().text,
                  QStringLiteral("Add File(s) - Use Ctrl & Shift to select multiple files"));
    }
    // None of the five clicks may raise a message box, not even the cancel or the repeat.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(AddFiles, NamesBeyondTheDialogsRoomAreRefusedWithTheMessage)
{
    // Folder "/f", then names: "/f" NUL name NUL ... name NUL NUL must fit 30000.
    QStringList chosen;
    // This follows the layout in the comment above: 2 for "/f", 1 for the NUL after it and 1 for
    // the final NUL. Each name then adds its length plus its own NUL.
    qsizetype length = 2 + 1 + 1;
    while (length < kFileNameBufferSize) {
        // Names are 200 characters long until fewer than 201 places are left. The last name takes
        // whatever remains minus its NUL, so the loop ends with length exactly equal to
        // kFileNameBufferSize. Starting from 4, each full name adds 201.
        const qsizetype nameLength = std::min<qsizetype>(200, kFileNameBufferSize - length - 1);
        chosen.append(QDir::toNativeSeparators(QStringLiteral("/f/") + QString(nameLength, u'n')));
        length += nameLength + 1;
    }
    // explorerResultLength must agree with this count; otherwise the two clicks below would not
    // test the boundary.
    ASSERT_EQ(explorerResultLength(chosen), kFileNameBufferSize);

    dialogs.openFilesAnswers.push_back(chosen);
    form.addFilesButton()->click();
    // A choice that fills the buffer exactly is accepted whole.
    EXPECT_EQ(form.rowCount(), chosen.size()) << "exactly full still fits";

    // One more character puts the same choice one past the buffer.
    chosen.last() += u'n';
    dialogs.openFilesAnswers.push_back(chosen);
    form.addFilesButton()->click();
    // rowCount stays where the first click left it: the refusal is all or nothing, not a cut-down
    // list.
    EXPECT_EQ(form.rowCount(), chosen.size()) << "nothing of the second choice was added";
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    const ShownDialog &message = dialogs.last();
    EXPECT_EQ(message.text, QStringLiteral("You've selected too many files to add.\r\r"
                                           "Please try adding via the \"Add All\" button."));
    EXPECT_EQ(message.caption, QStringLiteral("Orbivane"));
    EXPECT_EQ(message.icon, MessageIcon::None);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

// This test uses no fixture. It builds a real non-native QFileDialog with the window's own title
// and filter, to see which names the filter lets through.
TEST(AddFilesFilter, TheFileDialogShowsPdfNamesInAnyLetterCase)
{
    FileTree tree;
    for (const char *name : {"a.pdf", "B.PDF", "c.Pdf", "d.txt", "e.pdf.txt"})
        tree.file(QString::fromUtf8(name));
    QFileDialog dialog(nullptr, QString::fromUtf16(kAddFilesTitle), tree.root(),
                       QString::fromUtf16(kAddFilesFilter));
    // A non-native dialog is a tree of Qt widgets, so findChild can search it for its "listView".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // The dialog reads the folder in the background.
    QDeadlineTimer deadline(10000);
    QStringList shown;
    // The list fills only while events are processed. It is polled every 10 ms, for up to 10 s,
    // until at least the three expected names have appeared.
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        shown.clear();
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            shown.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        if (shown.size() >= 3)
            break;
        QThread::msleep(10);
    }
    // Sorting removes any dependence on the model's order. "e.pdf.txt" must stay out, because only
    // the last extension counts.
    shown.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown, QStringList({"a.pdf", "B.PDF", "c.Pdf"}));
}

// ---- "Add All PDF File(s) In Folder" --------------------------------------------------

TEST_F(AddFiles, AddAllAsksStoresWalksAndShowsTheHourglassMeanwhile)
{
    FileTree tree;
    buildTree(tree);
    const QString top = tree.path(QStringLiteral("top"));

    // One answer for the input box and one for the folder picker; a single click uses them in that
    // order.
    dialogs.inputAnswers.push_back(QStringLiteral("pdf"));
    dialogs.folderAnswers.push_back(top);
    bool busyDuringWalk = false;
    // The callback given for pump 1 records whether the window is busy at that point in the walk.
    atEventPump(1, [&] { busyDuringWalk = form.isBusy(); });
    form.addAllButton()->click();

    // Exactly two dialogs appear: first the input box asks for the extension, then the picker asks
    // for a folder.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::Kind::InputBox);
    EXPECT_EQ(dialogs.shown[0].text, kPrompt);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Orbivane"));
    // With nothing stored yet, the input box offers "pdf" and the picker offers no folder.
    EXPECT_EQ(dialogs.shown[0].defaultText, QStringLiteral("pdf"));
    EXPECT_EQ(dialogs.shown[1].kind, ShownDialog::Kind::BrowseForFolder);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Please select folder:"));
    EXPECT_EQ(dialogs.shown[1].defaultText, QString());

    // A folder's own files come before its subfolders, sorted without regard to case (".kept",
    // "a", "B"). Next come sub and zsub, and deeper is reached only after every first-level
    // subfolder. notes.txt, "~$lock.pdf" and ".hidden.pdf" are left out.
    EXPECT_EQ(rows(), QStringList({in(top, ".kept.pdf"), in(top, "a.pdf"), in(top, "B.PDF"),
                                   in(top, "sub/c.pdf"), in(top, "zsub/e.pdf"),
                                   in(top, "sub/deeper/d.pdf")}));
    EXPECT_TRUE(busyDuringWalk);
    // The window is busy during the walk, and the pointer is back to Default once the click
    // returns.
    EXPECT_EQ(form.mousePointer(), Pointer::Default);
    EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("pdf"));
    EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllFolder), top);

    // The next start offers the last answer and opens the picker on the last folder.
    ScriptedDialogs nextDialogs;
    // A new store on the same settings file, as after a restart.
    SettingsStore nextSettings{settingsFile()};
    Form1 next{{.dialogs = nextDialogs,
                .settings = nextSettings,
                .programFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR)}};
    nextDialogs.inputAnswers.push_back(QStringLiteral("*"));
    nextDialogs.folderAnswers.push_back(tree.path(QStringLiteral("top/sub")));
    next.addAllButton()->click();
    EXPECT_EQ(nextDialogs.shown[0].defaultText, QStringLiteral("pdf"));
    EXPECT_EQ(nextDialogs.shown[1].defaultText, top);
    // "*" under top/sub matches c.pdf and deeper/d.pdf, which makes two rows.
    EXPECT_EQ(next.rowCount(), 2); // "*": every file, of any type
    EXPECT_EQ(nextSettings.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("*"));
}

TEST_F(AddFiles, AddAllExtensionAnswers)
{
    FileTree tree;
    buildTree(tree);
    // "[a" is pattern syntax, so this file shows that the answer is matched only as written.
    tree.file(QStringLiteral("top/odd.[a"));
    tree.file(QStringLiteral("x")); // beside the chosen folder: "../x" must not reach it
    tree.file(QStringLiteral("top/x"));
    const QString top = tree.path(QStringLiteral("top"));

    const struct
    {
        QString answer;
        QStringList added;
    } cases[] = {
        {"*",
         {in(top, ".kept.pdf"), in(top, "a.pdf"), in(top, "B.PDF"), in(top, "notes.txt"),
          in(top, "odd.[a"), in(top, "x"), in(top, "sub/c.pdf"), in(top, "zsub/e.pdf"),
          in(top, "sub/deeper/d.pdf")}},
        {"TXT", {in(top, "notes.txt")}},
        {"[a", {in(top, "odd.[a")}},
        {"../x", {}},
        {"*/..", {}},
        {QString(500, u'p'), {}},
    };
    for (const auto &c : cases) {
        // The list is cleared so that rows() shows only what this answer added.
        form.clearButton()->click(); // Clear List
        dialogs.inputAnswers.push_back(c.answer);
        dialogs.folderAnswers.push_back(top);
        form.addAllButton()->click();
        // Printing the first 20 characters names a failing case without printing all 500
        // characters of the long one.
        EXPECT_EQ(rows(), c.added) << c.answer.left(20).toStdString();
        EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllExtension), c.answer);
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(AddFiles, AnAddAllStartedDuringAnotherOneLeavesBothWhole)
{
    FileTree tree;
    buildTree(tree);
    tree.file(QStringLiteral("other/o.pdf"));
    const QString top = tree.path(QStringLiteral("top"));

    // Two queued pairs: the outer click takes top and the inner click takes "other".
    dialogs.inputAnswers = {QStringLiteral("pdf"), QStringLiteral("pdf")};
    dialogs.folderAnswers = {top, tree.path(QStringLiteral("other"))};
    // While the first walk lets window events run, the user clicks the button again.
    atEventPump(2, [&] { form.addAllButton()->click(); });
    form.addAllButton()->click();

    // The inner walk finishes first, so o.pdf comes first. The outer walk's rows then follow in
    // full, with none lost and none mixed into the inner walk's rows.
    EXPECT_EQ(rows(), QStringList({tree.path(QStringLiteral("other/o.pdf")), in(top, ".kept.pdf"),
                                   in(top, "a.pdf"), in(top, "B.PDF"), in(top, "sub/c.pdf"),
                                   in(top, "zsub/e.pdf"), in(top, "sub/deeper/d.pdf")}));
    // The pointer ends at Default; the inner walk's ending does not leave it in some other state.
    EXPECT_EQ(form.mousePointer(), Pointer::Default);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(AddFiles, CancellingAddAllChangesNothing)
{
    // These stored answers are set beforehand, to show which of them each kind of cancel leaves
    // alone.
    settings.WriteSetting(SettingKey::AddAllExtension, QStringLiteral("txt"));
    settings.WriteSetting(SettingKey::AddAllFolder, QStringLiteral("/before"));

    // An empty answer is how the scripted input box reports Cancel.
    dialogs.inputAnswers.push_back(QString()); // cancelled input box
    form.addAllButton()->click();
    // Cancelling the input box ends the command before the folder picker appears.
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no folder picker after a cancelled input box";
    EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("txt"));

    dialogs.inputAnswers.push_back(QStringLiteral("pdf"));
    dialogs.folderAnswers.push_back(QString()); // cancelled picker
    form.addAllButton()->click();
    EXPECT_EQ(dialogs.shown.size(), 3u);
    // The picker opens on the stored folder, even though that folder was written straight to the
    // store.
    EXPECT_EQ(dialogs.shown[2].defaultText, QStringLiteral("/before"));
    // The extension is stored as soon as it is answered, before the picker appears; only the
    // folder keeps "/before" once the picker is cancelled.
    EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("pdf"));
    EXPECT_EQ(settings.ReadSetting(SettingKey::AddAllFolder), QStringLiteral("/before"));
    EXPECT_EQ(form.rowCount(), 0);
    EXPECT_EQ(form.mousePointer(), Pointer::Default);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST(AddAllErrors, AreReportedWithTheirLineAndTheWorkGoesOn)
{
    FileTree tree;
    tree.file(QStringLiteral("top/a.pdf"));
    ScriptedDialogs dialogs;
    // Every settings write fails with PermissionDenied, on top of a memory backend.
    auto backend = std::make_unique<FailableSettingsBackend>(
        std::make_unique<MemorySettingsBackend>(), ErrorNumber::PermissionDenied);
    backend->failWrites = true;
    SettingsStore settings{std::move(backend)};
    Form1 form{{.dialogs = dialogs,
                .settings = settings,
                .programFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR)}};

    dialogs.inputAnswers.push_back(QStringLiteral("pdf"));
    dialogs.folderAnswers.push_back(tree.path(QStringLiteral("top")));
    form.addAllButton()->click();

    // Each report gives the error text, the location and its own line, then a fixed tail. Three
    // failures arrive here, each in its own message.
    const QString location = QStringLiteral(
        "in Orbivane2021/08/31.Form1.PushButton4_Click at line ");
    const QString tail = QStringLiteral(
        "\r\rPlease email screenshot of this message to support@orbivane.app");
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({"Permission denied\r\n" + location + "100" + tail,
                           "Permission denied\r\n" + location + "104" + tail,
                           "Permission denied\r\n" + location + "334" + tail}));
    // The failures stop neither the walk nor the pointer reset: a.pdf is still added.
    EXPECT_EQ(form.rowCount(), 1);
    EXPECT_EQ(form.mousePointer(), Pointer::Default);
}

// ---- Dropping onto the list ---------------------------------------------------------------

namespace {

// The caller owns the returned QMimeData; each test wraps it in a unique_ptr.
QMimeData *fileList(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// QUrl::fromLocalFile turns each path into a file URL, percent-encoding whatever needs it.
QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// Drags `data` over the list as the platform does; the action the list accepted, or
// IgnoreAction when it refused.
Qt::DropAction dragOver(Form1 &form, QMimeData *data,
                        Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    // The events go to the viewport, which is where an item view handles drag and drop.
    QWidget *viewport = form.fileList()->viewport();
    QDragEnterEvent enter(QPoint(10, 10), offered, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // The accepted flag is what marks a refusal; dropAction then holds the action the list chose
    // from offered.
    return enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
}

// Drags `data` onto the list and drops it there.
void drop(Form1 &form, QMimeData *data)
{
    // The drag-enter event comes first, as a platform drag would send it before the drop.
    dragOver(form, data);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                     Qt::NoModifier);
    // Both events borrow data, so it must outlive this call; the callers' unique_ptrs keep it
    // alive.
    QApplication::sendEvent(form.fileList()->viewport(), &event);
}

} // namespace

TEST_F(AddFiles, DragOverTakesLocalFilesOnlyAndNeverAsAMove)
{
    std::unique_ptr<QMimeData> text(new QMimeData);
    text->setText(QStringLiteral("/tmp/a.pdf"));
    std::unique_ptr<QMimeData> web(fileList({QUrl(QStringLiteral("https://example.org/a.pdf"))}));
    std::unique_ptr<QMimeData> mixed(fileList({QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf")),
                                               QUrl(QStringLiteral("https://example.org/a.pdf"))}));
    std::unique_ptr<QMimeData> remoteHost(
        fileList({QUrl(QStringLiteral("file://server/share/a.pdf"))}));
    std::unique_ptr<QMimeData> files(fileList(localUrls({"/tmp/a.pdf", "/tmp"})));

    // Plain text that looks like a path is not a file list.
    EXPECT_EQ(dragOver(form, text.get()), Qt::IgnoreAction);
    EXPECT_EQ(dragOver(form, web.get()), Qt::IgnoreAction);
    // One non-local URL among local ones makes the whole drag refused.
    EXPECT_EQ(dragOver(form, mixed.get()), Qt::IgnoreAction);
#ifdef Q_OS_WIN // a file on a share is a file there, as Explorer drops it
    EXPECT_EQ(dragOver(form, remoteHost.get()), Qt::CopyAction);
#else
    EXPECT_EQ(dragOver(form, remoteHost.get()), Qt::IgnoreAction);
#endif
    // A file and a folder are taken as a copy, even when a move is offered as well.
    EXPECT_EQ(dragOver(form, files.get()), Qt::CopyAction);
    // A source that would delete its files after a move is never told "moved".
    EXPECT_EQ(dragOver(form, files.get(), Qt::MoveAction), Qt::IgnoreAction);
    // When only a move or a link is offered, the list picks the link.
    EXPECT_EQ(dragOver(form, files.get(), Qt::MoveAction | Qt::LinkAction), Qt::LinkAction);

    // A drop that slips past the drag-over test is refused all the same.
    QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, text.get(), Qt::LeftButton,
                        Qt::NoModifier);
    // Calling the drop handler directly skips the drag-enter check.
    form.addDroppedFiles(&textDrop);
    EXPECT_FALSE(textDrop.isAccepted());
    EXPECT_EQ(form.rowCount(), 0);
}

TEST_F(AddFiles, DroppedFoldersAddTheirTreesInTurnAndFilesAsTheyAre)
{
    FileTree tree;
    buildTree(tree);
    // second holds a .doc file and a file with no extension, to show that dropped folders add
    // every type.
    tree.file(QStringLiteral("second/f.doc"));
    tree.file(QStringLiteral("second/inner/g"));
    // Inside a folder, "~$" files and .txt files are skipped; dropped on their own, they are
    // added.
    tree.file(QStringLiteral("loose/~$draft.pdf"));
    tree.file(QStringLiteral("loose/readme.txt"));
    const QString top = tree.path(QStringLiteral("top"));
    const QString second = tree.path(QStringLiteral("second"));

    // Names that mean something in a URL or to a shell arrive as they are.
#ifdef Q_OS_WIN // "?", "\\" and line breaks are no name characters there
    const QString odd = tree.file(QStringLiteral("loose/100% #1;$(x) a^b&c.pdf"));
#else
    const QString odd = tree.file(QStringLiteral("loose/100% #1?;$(x) a\\b\nc.pdf"));
#endif

    // A row that is already there stays first; dropped items are appended after it.
    form.addRow(QStringLiteral("/already/there.pdf"));
    // second is given with a trailing "/", and this must not double the separator in its rows.
    const QStringList items{tree.path(QStringLiteral("loose/readme.txt")), top, second + u'/',
                            tree.path(QStringLiteral("loose/~$draft.pdf")), odd};
    std::unique_ptr<QMimeData> data(fileList(localUrls(items)));
    drop(form, data.get());

    // Items come in the order they were dropped. Each folder is expanded where it stands, with the
    // same entries and order an add-all of it with "*" gives, and loose files are added exactly as
    // given.
    EXPECT_EQ(rows(),
              QStringList({"/already/there.pdf", tree.path(QStringLiteral("loose/readme.txt")),
                           in(top, ".kept.pdf"), in(top, "a.pdf"), in(top, "B.PDF"),
                           in(top, "notes.txt"), in(top, "sub/c.pdf"), in(top, "zsub/e.pdf"),
                           in(top, "sub/deeper/d.pdf"), in(second, "f.doc"), in(second, "inner/g"),
                           tree.path(QStringLiteral("loose/~$draft.pdf")), odd}));
    // A drop shows no dialog at all.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form.mousePointer(), Pointer::Default);

    // Paths another start of the program hands over arrive as the same drop does.
    const QStringList dropped = rows();
    form.clearButton()->click();
    form.addRow(QStringLiteral("/already/there.pdf"));
    // addPathsAsDropped takes plain paths rather than MIME data, and it must produce the same
    // rows.
    form.addPathsAsDropped(items);
    EXPECT_EQ(rows(), dropped);
}

#ifndef Q_OS_WIN // a name that is not text exists only on POSIX
TEST_F(AddFiles, AFailingDroppedItemIsNamedAndTheOthersAreStillAdded)
{
    FileTree tree;
    tree.file(QStringLiteral("good.pdf"));
    tree.file(QStringLiteral("folder/in.pdf"));
    // The file name holds a byte that is not valid UTF-8, so it is written from raw bytes.
    tree.rawFile("bad\xff.pdf");
    const QString gone = tree.path(QStringLiteral("gone.pdf"));

    // The encoded root URL with "/bad%FF.pdf" added names that file, which a QString path could
    // not express.
    const QUrl badName = QUrl::fromEncoded(QUrl::fromLocalFile(tree.root()).toEncoded()
                                           + "/bad%FF.pdf");
    // The bad item sits between good ones, to show that the work carries on after it.
    std::unique_ptr<QMimeData> data(fileList(
        {QUrl::fromLocalFile(tree.path(QStringLiteral("good.pdf"))), badName,
         QUrl::fromLocalFile(gone), QUrl::fromLocalFile(tree.path(QStringLiteral("folder")))}));
    drop(form, data.get());

    // A path that no longer exists is added as it is, like any other dropped file.
    EXPECT_EQ(rows(), QStringList({tree.path(QStringLiteral("good.pdf")), gone,
                                   tree.path(QStringLiteral("folder/in.pdf"))}));
    // Only one message appears, for the bad item; gone.pdf raises none.
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.last().text.startsWith(
        QStringLiteral("This dropped item could not be added:\r\r")));
    // The message names the item by its path, whatever form the undecodable byte takes there.
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("/bad")))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.last().caption, QStringLiteral("Orbivane"));
}
#endif

TEST_F(AddFiles, TenThousandDroppedFilesAreAllAdded)
{
    FileTree tree;
    QStringList paths;
    // The names run from 0.pdf to 9999.pdf under many.
    for (int i = 0; i < 10000; ++i)
        paths.append(tree.path(QStringLiteral("many/%1.pdf").arg(i)));
    tree.folder(QStringLiteral("many"));
    // Opening a file for writing creates it empty, and the temporary QFile closes it at the end of
    // the statement.
    for (const QString &path : paths)
        QFile(path).open(QIODevice::WriteOnly);
    std::unique_ptr<QMimeData> data(fileList(localUrls(paths)));
    drop(form, data.get());
    // The rows keep the dropped order ("10.pdf" after "9.pdf", where sorting by text would reverse
    // them), and no file is left out.
    EXPECT_EQ(rows(), paths);
    // No "too many files" message: a drop has no buffer limit like the dialog's.
    EXPECT_TRUE(dialogs.shown.empty());
}
