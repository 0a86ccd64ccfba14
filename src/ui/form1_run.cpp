// "Start Rotating": the rotation run, seeing the window through its controls.
#include "form1.h"

#include "filelistview.h"
#include "job/rotationrun.h"
#include "progressbar.h"
#include "rundialogs.h"
#include "runprogresstext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace orbivane {

namespace {

class Form1RunWindow final : public RunWindow
{
public:
    Form1RunWindow(Form1 &form, std::function<void(bool)> showRunning)
        : m_form(form)
        , m_running(std::move(showRunning))
        , m_dialogs(form.dialogs())
    {
    }

    int rowCount() const override { return m_form.rowCount(); }
    QString rowText(int index) const override { return m_form.rowText(index); }
    RowChoice rowChoice(int index) const override { return m_form.rowChoice(index); }
    bool saveToChosenFolder() const override
    {
        return m_form.jobOptions().place == ResultPlace::ChosenFolder;
    }
    bool saveBesideOriginal() const override
    {
        return m_form.jobOptions().place == ResultPlace::BesideOriginal;
    }
    QString destinationFolder() const override { return m_form.jobOptions().folder; }
    QString signedDegrees() const override { return m_form.signedDegrees(); }
    bool uprightChosen() const override { return m_form.uprightChosen(); }
    QString programFolder() const override { return m_form.programFolder(); }
    void setProgressValue(double percent) override
    {
        m_form.progressBar()->SetValue(percent);
        m_form.reportRunProgress();
    }
    void setProgressText(const QString &text) override { m_form.progressBar()->SetText(text); }
    void setBusyPointer(bool busy) override
    {
        m_form.setMousePointer(busy ? Pointer::Hourglass : Pointer::Default);
    }
    void showRunning(bool running) override
    {
        m_running(running);
        if (!running)
            m_dialogs.filesDone(m_rotated);
    }
    bool closing() const override { return m_form.quitsAfterRun(); }
    void fileStarted(int index, int count, const QString &path) override
    {
        m_form.showRunPosition(index, count, path);
    }
    void fileDone(const FileResult &result) override
    {
        m_form.showFileOutcome(result.row + 1, result.outcome, result.reason);
        if (result.outcome == FileOutcome::Rotated && !result.repeatsEarlierRow)
            ++m_rotated;
    }
    Dialogs &dialogs() override { return m_dialogs; }

private:
    Form1 &m_form;
    std::function<void(bool)> m_running;
    RunDialogs m_dialogs;
    int m_rotated = 0;
};

} // namespace

void Form1::startOrStopRotating()
{
    // While a run goes this is "Stop Rotating" (the run lets window events in while it
    // waits for the tool, so this click arrives inside it).
    if (isRotating()) {
        stopRotating();
        return;
    }
    if (!m_rotationRun)
        m_rotationRun = std::make_shared<RotationRun>();
    // A run may turn a restored file again: the mark would no longer be true; the
    // last run's outcomes give way to this one's.
    forgetRestoredMarks();
    rows().forgetOutcomes();
    m_runPaths.clear();
    for (int row = 0; row < rowCount(); ++row)
        m_runPaths.append(rows().row(row).path);
    m_runProgressText = std::make_unique<RunProgressText>(locale());
    Form1RunWindow window(*this, [this](bool running) { showRunState(running); });
    m_rotationRun->Start(window);
    m_runProgressText.reset();
    emit runEnded();
    if (m_quitAfterRun)
        close();
}

bool Form1::isRotating() const
{
    return m_rotationRun && m_rotationRun->InProgress();
}

void Form1::stopRotating()
{
    if (!isRotating())
        return;
    m_rotationRun->RequestStop();
    // Taken: the button says so, greyed, until the run is over.
    m_startButton->setText(QString::fromUtf16(kStoppingText));
    m_startButton->setEnabled(false);
    reportRunProgress();
}

void Form1::showRunPosition(int index, int count, const QString &path)
{
    // Before the first file, and after a stop between files, the run's own text stands.
    if (m_runProgressText) {
        constexpr int kTextMargin = 8;
        m_progressBar->SetText(m_runProgressText->fileStarted(
            index, count, path, RunClock::now(), m_progressBar->fontMetrics(),
            m_progressBar->width() - kTextMargin));
    }
    emit runProgressed(index, count);
}

void Form1::showFileOutcome(int index, FileOutcome outcome, const QString &reason)
{
    // The run counts the rows it took when it started; a row moved since is found by
    // its path.
    const QString path = m_runPaths.value(index - 1);
    int row = index - 1;
    if (row >= rowCount() || rows().row(row).path != path) {
        row = -1;
        for (int i = 0; i < rowCount() && row < 0; ++i)
            if (rows().row(i).path == path && rows().row(i).outcome == RowOutcome::None)
                row = i;
    }
    if (row < 0)
        return;
    constexpr std::pair<FileOutcome, RowOutcome> kMarks[] = {
        {FileOutcome::Rotated, RowOutcome::Rotated},
        {FileOutcome::Failed, RowOutcome::Failed},
        {FileOutcome::Stopped, RowOutcome::Stopped},
        {FileOutcome::NotStarted, RowOutcome::NotStarted},
    };
    for (const auto &[from, mark] : kMarks)
        if (from == outcome)
            rows().setOutcome(row, mark, reason);
}

void Form1::showRunState(bool running)
{
    m_startButton->setText(QString::fromUtf16(running ? kStopRotatingText : kStartRotatingText));
    m_startButton->setAccessibleDescription(
        QString::fromUtf16(running ? kStopRotatingDescription : kStartRotatingDescription));
    m_startButton->setEnabled(true);
    m_stopShortcut->setEnabled(running);
    reportRunProgress();
}

void Form1::reportRunProgress()
{
    // Running from the moment the run passed its checks until its files are done, as
    // the button offers to stop it (its final message is no longer part of the run).
    const bool running = isRotating() && m_stopShortcut->isEnabled();
    emit runProgressChanged({running, m_progressBar->Value(),
                             running && !m_rotationRun->LastFailures().empty(),
                             running && m_rotationRun->StopRequested()});
}

} // namespace orbivane
