#include "dryrunquery.h"

#include "job/consoletool.h"

#include <QMetaObject>
#include <QProcess>
#include <QTemporaryDir>

namespace orbivane {

namespace {

// A dry run prints a few dozen bytes a page; far more than that is not its answer.
constexpr qint64 kMaxOutputBytes = qint64(8) * 1024 * 1024;

// The tool's one-line reason, the last line it wrote on its error output.
QString lastLine(const QByteArray &text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return QString::fromUtf8(lines.isEmpty() ? QByteArray() : lines.last().trimmed());
}

} // namespace

QString consoleToolProgram(const QString &programFolder)
{
    const QString folder = programFolder + u'/' + QString::fromUtf16(kToolFolderName) + u'/';
#ifdef Q_OS_WIN
    return folder + QString::fromUtf16(kConsoleToolProgram);
#else
    // The marker is the tool itself; its start script only hands arguments on.
    return folder + QString::fromUtf16(kConsoleToolMarker);
#endif
}

QStringList dryRunArguments(const QString &file, const QString &rule, const QString &scratchFolder)
{
    return {
        QStringLiteral("-f"), file,          QStringLiteral("-r"),        rule,
        QStringLiteral("-o"), scratchFolder, QStringLiteral("--dry-run"), QStringLiteral("rotate")};
}

DryRunQuery::DryRunQuery(QString toolProgram, QObject *parent)
    : QObject(parent)
    , m_toolProgram(std::move(toolProgram))
{
}

DryRunQuery::~DryRunQuery()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

bool DryRunQuery::running() const
{
    return m_process != nullptr;
}

void DryRunQuery::cancel()
{
    ++m_question; // a failure still on its way belongs to the question ended here
    if (!m_process)
        return;
    // Unhooked first, so the end of a run that is no longer wanted says nothing; let go
    // of once it has ended, since this may be one of its own signals.
    QProcess *process = m_process.release();
    process->disconnect(this);
    process->setParent(this);
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
    m_scratch.reset();
    m_output.clear();
}

void DryRunQuery::failLater(const QString &why)
{
    cancel();
    // Never from within start() or a signal of the process: the caller hears of it
    // from the event loop, as of every other end.
    QMetaObject::invokeMethod(
        this,
        [this, why, question = m_question] {
            if (question == m_question)
                emit failed(why);
        },
        Qt::QueuedConnection);
}

void DryRunQuery::start(const QString &file, const QString &rule)
{
    cancel();
    m_output.clear();
    m_scratch = std::make_unique<QTemporaryDir>();
    if (!m_scratch->isValid()) {
        failLater(QStringLiteral("no temporary folder could be made"));
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_toolProgram);
    m_process->setArguments(dryRunArguments(file, rule, m_scratch->path()));
    m_process->setWorkingDirectory(m_scratch->path());
    m_process->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = m_process.get();
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        m_output += process->readAllStandardOutput();
        if (m_output.size() > kMaxOutputBytes)
            failLater(QStringLiteral("the tool's answer is far too long"));
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or a kill ends in finished()
        failLater(QStringLiteral("the console tool could not be started"));
    });
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        finish(exitCode, status == QProcess::CrashExit);
    });
    m_process->start();
}

void DryRunQuery::finish(int exitCode, bool crashed)
{
    m_output += m_process->readAllStandardOutput();
    const QString reason = lastLine(m_process->readAllStandardError());
    const QByteArray output = std::move(m_output);
    m_process.release()->deleteLater(); // its own signal is still being delivered
    m_scratch.reset();
    m_output.clear();

    if (crashed) {
        emit failed(QStringLiteral("the console tool ended unexpectedly"));
        return;
    }
    // The answer is the result line, whatever else the tool said (a damaged file that
    // could be read still has its pages judged); without one, its reason.
    DryRunReading reading = readDryRunOutput(output);
    if (reading.result) {
        emit answered(*reading.result);
        return;
    }
    if (exitCode != 0)
        emit failed(reason.isEmpty()
                        ? QStringLiteral("the console tool ended with exit code %1").arg(exitCode)
                        : reason);
    else
        emit failed(reading.problem);
}

} // namespace orbivane
