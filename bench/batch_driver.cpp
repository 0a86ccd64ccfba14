// The rotation run without a window, for bench/batch: every *.pdf of a folder, in name
// order, through the same run "Start Rotating" starts (work copies, batch file, launch,
// wait, deletes, checks), with the real console tool from the program's java folder.
//
//   bench_batchrun <input folder> <output folder> <degrees>
//
// An empty output folder ("") rotates the files in place. The tool comes from the
// build's program folder; the work folder is TEMP, as for the program. Exit 0 when the
// run ended with "Done." alone; 1 otherwise, with the messages on stderr.
#include "core/dialogs.h"
#include "job/rotationrun.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

using namespace orbivane;

class PrintedDialogs final : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageButtons, MessageIcon,
                          const QString &) override
    {
        messages.append(text);
        return MessageAnswer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QStringList openFiles(const QString &, const QString &) override { return {}; }
    QString browseForFolder(const QString &, const QString &) override { return {}; }

    QStringList messages;
};

class HeadlessWindow final : public RunWindow
{
public:
    QStringList rows;
    QString program;
    QString outputFolder; // empty: in place
    QString degrees;
    PrintedDialogs shown;

    int rowCount() const override { return int(rows.size()); }
    QString rowText(int index) const override { return rows.at(index - 1); }
    bool saveToChosenFolder() const override { return !outputFolder.isEmpty(); }
    bool saveBesideOriginal() const override { return outputFolder.isEmpty(); }
    QString destinationFolder() const override { return outputFolder; }
    QString signedDegrees() const override { return degrees; }
    QString programFolder() const override { return program; }
    void setProgressValue(double) override {}
    void setProgressText(const QString &) override {}
    void setBusyPointer(bool) override {}
    Dialogs &dialogs() override { return shown; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: bench_batchrun <input folder> <output folder> <degrees>\n");
        return 2;
    }
    HeadlessWindow window;
    window.program = QStringLiteral(ORBIVANE_PROGRAM_DIR);
    const QDir input(QDir(arguments[1]).absolutePath());
    for (const QString &name : input.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        window.rows.append(input.filePath(name));
    window.outputFolder = arguments[2].isEmpty() ? QString() : QDir(arguments[2]).absolutePath();
    window.degrees = arguments[3];

    RotationRun run;
    run.Start(window);
    if (window.shown.messages == QStringList{QStringLiteral("Done.")})
        return 0;
    for (const QString &message : window.shown.messages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}
