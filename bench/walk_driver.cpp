// The folder add as a user meets it, for bench/walk to time against `find`:
//   bench_walk window DIR   "Add All PDF File(s) In Folder" on DIR, answer "pdf", rows
//                           appended to the real main window's list (offscreen)
//   bench_walk walk DIR     AddFilesFromFolder on DIR with "*.pdf" into a plain list
// Prints the number of files added.
#include "core/dialogs.h"
#include "core/settings.h"
#include "filelist/addfiles.h"
#include "ui/form1.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Answers the two questions of the Add All button: the extension and the folder.
class AnsweringDialogs final : public orbivane::Dialogs
{
public:
    explicit AnsweringDialogs(QString folder)
        : m_folder(std::move(folder))
    {
    }
    orbivane::MessageAnswer message(const QString &text, orbivane::MessageButtons,
                                    orbivane::MessageIcon, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return orbivane::MessageAnswer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("pdf");
    }
    QStringList openFiles(const QString &, const QString &) override { return {}; }
    QString browseForFolder(const QString &, const QString &) override { return m_folder; }

private:
    QString m_folder;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != u"window" && args[1] != u"walk")) {
        std::fprintf(stderr, "usage: bench_walk window|walk FOLDER\n");
        return 2;
    }
    const QString &folder = args[2];
    AnsweringDialogs dialogs(folder);

    if (args[1] == u"walk") {
        QStringList rows;
        orbivane::AddFilesFromFolder(
            folder, QStringLiteral("*.pdf"), [&](const QString &path) { rows.append(path); },
            dialogs);
        std::printf("%lld\n", static_cast<long long>(rows.size()));
        return 0;
    }

    // The user's own settings stay untouched.
    QTemporaryDir settingsFolder;
    orbivane::SettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    orbivane::Form1 form({.dialogs = dialogs,
                          .settings = settings,
                          .programFolder = QCoreApplication::applicationDirPath()});
    form.show();
    form.addAllButton()->click();
    std::printf("%d\n", form.rowCount());
    return 0;
}
