// "Open" from the list's menu asks a freedesktop.org database made up here: desktop entries,
// their mimeinfo.cache and mimeapps.list files under temporary XDG folders. The
// default program for PDF files opens the file, but never this program itself:
// where it is the default, the next viewer does, and with none the user is told.
#include "formfixture.h"

#include "ui/desktopapps.h"
#include "ui/filelistview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

const QString kPdf = QStringLiteral("application/pdf");
// The ID the package installs this program's entry under, which otherAppsForType is told to pass
// over.
const QString kOwnId = QStringLiteral("app.orbivane.Orbivane.desktop");

// Builds a made-up XDG database in a temporary folder. The folders member points the code under
// test at it, without touching the environment.
class DesktopDatabase : public ::testing::Test
{
protected:
    DesktopDatabase()
    {
        // config holds mimeapps.list, home-data holds the user's entries and usr/share holds the
        // system's entries.
        folders.configHome = root.filePath(QStringLiteral("config"));
        folders.dataHome = root.filePath(QStringLiteral("home-data"));
        folders.dataDirs = {root.filePath(QStringLiteral("usr/share"))};
        // A viewer that notes what it was given, one argument a line.
        viewer = root.filePath(QStringLiteral("bin/viewer"));
        // The script writes each argument on its own line to "<script>.seen", replacing that file,
        // so a test reads back exactly what one launch received.
        write(viewer, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.seen\"\n");
        // The execute bit lets the desktop entries that name the script start it.
        QFile::setPermissions(viewer, QFile::permissions(viewer) | QFile::ExeOwner);
        // As the package installs it, and two viewers beside it; a third whose
        // program is not installed.
        entry(system(), kOwnId, "Exec=orbivane %F\nMimeType=application/pdf;\n");
        // Two installed viewers share the script; the second adds an argument of its own and takes
        // %U.
        entry(system(), "mupdf.desktop", "Exec=" + viewer + " %f\nMimeType=application/pdf;\n");
        entry(system(), "zathura.desktop",
              "Exec=" + viewer + " --zathura %U\nMimeType=image/png;application/pdf;\n");
        // TryExec names a program that does not exist, so this entry is left out of the lists
        // below.
        entry(system(), "org.gnome.Evince.desktop",
              "Exec=evince %U\nTryExec=/nonexistent/evince\nMimeType=application/pdf;\n");
        // update-desktop-database writes the IDs sorted: this program's sorts first.
        write(system() + "/mimeinfo.cache",
              "[MIME Cache]\napplication/pdf=app.orbivane.Orbivane.desktop;mupdf.desktop;"
              "org.gnome.Evince.desktop;zathura.desktop;\nimage/png=zathura.desktop;\n");
    }

    // Entries written to the system applications folder count as installed by the package.
    QString system() const { return folders.dataDirs.front() + "/applications"; }
    static void write(const QString &path, const QString &text)
    {
        // Parent folders are created first, so nested paths such as "sub/reader.desktop" work.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An ASSERT inside a void helper returns only from the helper; the test itself goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    static void entry(const QString &folder, const QString &id, const QString &keys)
    {
        // Every entry gets the Type and Name keys, with its ID as the Name; keys supplies the
        // rest.
        write(folder + "/" + id, "[Desktop Entry]\nType=Application\nName=" + id + "\n" + keys);
    }
    // The IDs of the PDF viewers other than this program, found from its ID and its installed
    // path.
    QStringList others() const
    {
        QStringList ids;
        for (const DesktopApp &app :
             otherAppsForType(folders, kPdf, kOwnId, QStringLiteral("/usr/lib/orbivane/orbivane")))
            ids << app.id;
        return ids;
    }

    QTemporaryDir root;
    XdgFolders folders;
    QString viewer;
};

TEST_F(DesktopDatabase, ThisProgramIsPassedOverWhereverItStands)
{
    QStringList all;
    for (const DesktopApp &app : appsForType(folders, kPdf))
        all << app.id;
    // The cache's order is kept and this program is included; only the uninstalled entry drops
    // out.
    EXPECT_EQ(all, (QStringList{kOwnId, "mupdf.desktop", "zathura.desktop"}))
        << "the cache's order, without the viewer that is not installed";
    EXPECT_EQ(others(), (QStringList{"mupdf.desktop", "zathura.desktop"}));

    // Named the default by the user, and under another ID of the user's own.
    write(folders.configHome + "/mimeapps.list",
          "[Default Applications]\napplication/pdf=userapp-orbivane.desktop;" + kOwnId + ";\n");
    // The user's own entry for this program is hidden from menus and named only in mimeapps.list.
    // It is passed over even though its ID and program path differ from the ones others() gives.
    entry(folders.dataHome + "/applications", "userapp-orbivane.desktop",
          "Exec=/opt/somewhere/orbivane %f\nNoDisplay=true\n");
    EXPECT_EQ(others(), (QStringList{"mupdf.desktop", "zathura.desktop"}));
}

TEST_F(DesktopDatabase, FollowsTheDesktopsDefaultsAndAssociations)
{
    // Each case writes one file, sets the current desktops, checks the order and then removes the
    // file, so the cases do not add up. A user default moves its viewer first and skips an ID with
    // no entry. A desktop's own list applies only while that desktop is current. Removed
    // Associations drop a viewer. A user copy in home-data overrides the system entry when it is
    // Hidden or no longer lists the type.
    const struct
    {
        const char *name;
        const char *file; // under the root
        const char *text;
        QStringList desktops;
        QStringList expected;
    } cases[] = {
        {"a default of the user's",
         "config/mimeapps.list",
         "[Default Applications]\napplication/pdf=gone.desktop;zathura.desktop;\n",
         {},
         {"zathura.desktop", "mupdf.desktop"}},
        {"a desktop's own default, for that desktop only",
         "usr/share/applications/gnome-mimeapps.list",
         "[Default Applications]\napplication/pdf=zathura.desktop\n",
         {"gnome"},
         {"zathura.desktop", "mupdf.desktop"}},
        {"the same list under another desktop",
         "usr/share/applications/gnome-mimeapps.list",
         "[Default Applications]\napplication/pdf=zathura.desktop\n",
         {"kde"},
         {"mupdf.desktop", "zathura.desktop"}},
        {"an association removed",
         "config/mimeapps.list",
         "[Removed Associations]\napplication/pdf=mupdf.desktop;\n",
         {},
         {"zathura.desktop"}},
        {"a viewer hidden by the user's copy of its entry",
         "home-data/applications/mupdf.desktop",
         "[Desktop Entry]\nType=Application\nName=x\nExec=x\nHidden=true\n",
         {},
         {"zathura.desktop"}},
        {"the user's copy no longer lists the type",
         "home-data/applications/mupdf.desktop",
         "[Desktop Entry]\nType=Application\nName=x\nExec=x %f\nMimeType=image/png;\n",
         {},
         {"zathura.desktop"}},
    };
    for (const auto &c : cases) {
        const QString file = root.filePath(QString::fromUtf8(c.file));
        write(file, QString::fromUtf8(c.text));
        folders.desktops = c.desktops;
        EXPECT_EQ(others(), c.expected) << c.name;
        QFile::remove(file);
    }

    // Added by the user for a program whose entry does not name the type: it comes
    // before the entries' own.
    entry(system(), "sub/reader.desktop", "Exec=" + viewer + " %f\n");
    // The entry in a subfolder gets the ID "sub-reader.desktop". Its Added Association puts it
    // before the cache's viewers, even though its entry names no type.
    write(folders.configHome + "/mimeapps.list",
          "[Added Associations]\napplication/pdf=sub-reader.desktop;\n");
    EXPECT_EQ(others(), (QStringList{"sub-reader.desktop", "mupdf.desktop", "zathura.desktop"}));
}

TEST_F(DesktopDatabase, WithoutACacheTheEntriesThemselvesCount)
{
    // Without the cache, the entries' MimeType keys decide. This program and the uninstalled entry
    // are still left out.
    QFile::remove(system() + "/mimeinfo.cache");
    EXPECT_EQ(others(), (QStringList{"mupdf.desktop", "zathura.desktop"}));
}

TEST_F(DesktopDatabase, CommandLinesKeepEachArgumentWhole)
{
    // Spaces, quotes and "$" must reach the viewer inside one argument, unexpanded.
    const QString file = QStringLiteral("/in/a \"b\" $c.pdf");
    // %f and %U become the file, and an Exec line with no field code gets the file added at the
    // end. Quoted arguments lose their quotes and backslash escapes. %c becomes the Name, %i
    // becomes "--icon" followed by the icon, %k becomes the entry's path and %% becomes "%". %d
    // and doubled spaces vanish.
    const struct
    {
        QString exec;
        QStringList expected; // after the program
    } cases[] = {
        {viewer + " %f", {file}},
        {viewer + " %U --x", {file, "--x"}},
        {viewer, {file}},
        {"\"" + viewer + "\" \"--title=a \\\"b\\\"\" %c", {"--title=a \"b\"", "Viewer", file}},
        {viewer + " 100%% %i %k --file=%f",
         {"100%", "--icon", "viewer-icon", "/e.desktop", "--file=" + file}},
        {viewer + "  %d %f", {file}},
    };
    for (const auto &c : cases) {
        // The fields in order: ID, entry path, name, icon, Exec.
        const DesktopApp app{"v.desktop", "/e.desktop", "Viewer", "viewer-icon", c.exec};
        EXPECT_EQ(launchCommand(app, file), QStringList{viewer} + c.expected)
            << c.exec.toStdString();
    }
    // An unclosed quote, a program that cannot be found and a blank line each give an empty
    // command instead of a partial one.
    const QStringList unusable{viewer + " \"unclosed %f", "no-such-viewer %f", "  "};
    for (const QString &exec : unusable)
        EXPECT_TRUE(launchCommand({"v.desktop", "", "", "", exec}, file).isEmpty())
            << exec.toStdString();
}

// Also sets the process environment, so the shell from systemDesktopShell reads the same made-up
// database.
class DesktopOpen : public DesktopDatabase
{
protected:
    DesktopOpen()
    {
        // XDG_CURRENT_DESKTOP is empty, so no desktop-specific list applies; XDG_CONFIG_DIRS
        // points at a folder where nothing is written.
        const QList<std::pair<const char *, QString>> variables = {
            {"XDG_CONFIG_HOME", folders.configHome},
            {"XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc"))},
            {"XDG_DATA_HOME", folders.dataHome},
            {"XDG_DATA_DIRS", folders.dataDirs.join(u':')},
            {"XDG_CURRENT_DESKTOP", QString()}};
        for (const auto &[name, value] : variables) {
            // Each previous value is saved before it is replaced, so the destructor can put it
            // back.
            m_saved.push_back({name, qgetenv(name)});
            qputenv(name, value.toLocal8Bit());
        }
        // The user's default for PDF files is this program, so openFile must pass over it.
        write(folders.configHome + "/mimeapps.list",
              "[Default Applications]\napplication/pdf=" + kOwnId + "\n");
        // A name with a space, a comma and quotes, to check that it arrives as one argument.
        pdf = root.filePath(QStringLiteral("in/a file, with \"quotes\".pdf"));
        write(pdf, "%PDF-1.4\n");
    }
    ~DesktopOpen() override
    {
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }
    // The viewer runs on its own. This waits up to 10 s for its file, then 100 ms more so the
    // script can finish writing, and returns empty if nothing appeared.
    QString seen() const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(viewer + ".seen") && waited.elapsed() < 10000)
            QTest::qWait(50);
        QTest::qWait(100);
        QFile file(viewer + ".seen");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString pdf;

private:
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

TEST_F(DesktopOpen, TheNextViewerOpensTheFileWhereThisProgramIsTheDefault)
{
    // The first other viewer in the cache's order passes the file alone through %f, so the output
    // is one line.
    EXPECT_TRUE(systemDesktopShell().openFile(pdf));
    EXPECT_EQ(seen(), pdf + "\n");
}

TEST_F(DesktopOpen, WithoutAnotherViewerNothingStarts)
{
    // Only this program and the uninstalled entry are left.
    for (const char *id : {"mupdf.desktop", "zathura.desktop"})
        QFile::remove(system() + "/" + id);
    EXPECT_FALSE(systemDesktopShell().openFile(pdf));
    EXPECT_FALSE(QFile::exists(viewer + ".seen"));
}

// openFile reports failure for any path, and openFolder reports success.
class RefusingShell final : public DesktopShell
{
public:
    bool openFolder(const QString &) override { return true; }
    bool openFile(const QString &) override { return false; }
};

using OpenFromTheMenu = FormTest;

TEST_F(OpenFromTheMenu, SaysSoWhenNoViewerIsInstalled)
{
    RefusingShell desktop;
    // The fixture's shell is pointed at the refusing one before the form is used.
    shell = &desktop;
    form().addRow("/in/some folder/a b.pdf");
    // Menu rows are numbered from 1, like the window's rows.
    const std::unique_ptr<QMenu> menu = form().rowMenu(1);
    QAction *open = menu->findChild<QAction *>(QStringLiteral("OpenFile"));
    ASSERT_TRUE(open);
    open->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The message gives only the file's name, in quotes, not its folder.
    EXPECT_EQ(dialogs.last().text,
              "No program to view PDF files is installed, so \"a b.pdf\" cannot be opened.");
}

} // namespace
