// Asks the console tool what a run would do to each page of one file: the tool itself
// is started (directly, with an argument list, never through a shell or its start
// script) with the row's rule and --dry-run, and its answer is read (dryrunresult.h).
// Nothing is written: the tool is told to write nowhere but into an empty folder of
// its own, so even a tool that did not know --dry-run could never touch the file.
#pragma once

#include "dryrunresult.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace orbivane {

// The console tool's program in the program folder's java/ folder.
QString consoleToolProgram(const QString &programFolder);

// The tool's arguments for a dry run of rule on file, with scratchFolder as -o.
QStringList dryRunArguments(const QString &file, const QString &rule, const QString &scratchFolder);

class DryRunQuery final : public QObject
{
    Q_OBJECT
public:
    explicit DryRunQuery(QString toolProgram, QObject *parent = nullptr);
    ~DryRunQuery() override;

    // Starts a dry run of rule on file; one that still goes is ended first and never
    // answers.
    void start(const QString &file, const QString &rule);
    // Ends a dry run that goes; it never answers.
    void cancel();
    bool running() const;

signals:
    void answered(const orbivane::DryRunResult &result);
    // Why there is no answer: the tool's own reason when it gave one.
    void failed(const QString &why);

private:
    void finish(int exitCode, bool crashed);
    // Ends the question and says why, from the event loop.
    void failLater(const QString &why);

    QString m_toolProgram;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QByteArray m_output;
    quint64 m_question = 0; // counts the questions ended, so a late failure can tell
};

} // namespace orbivane
