// "Start Rotating": the rotation run, seeing the window through its controls.
#include "form1.h"

#include "job/rotationrun.h"
#include "progressbar.h"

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
    {
    }

    int rowCount() const override { return m_form.RowCount(); }
    QString rowText(int index) const override { return m_form.RowText(index); }
    RowChoice rowChoice(int index) const override { return m_form.RowChoiceOf(index); }
    bool saveToChosenFolder() const override { return m_form.saveToFolderOption()->isChecked(); }
    bool saveBesideOriginal() const override
    {
        return m_form.saveBesideOriginalOption()->isChecked();
    }
    QString destinationFolder() const override { return m_form.folderBox()->text(); }
    QString signedDegrees() const override { return m_form.SignedDegrees(); }
    bool uprightChosen() const override { return m_form.UprightChosen(); }
    QString programFolder() const override { return m_form.programFolder(); }
    void setProgressValue(double percent) override
    {
        m_form.progressBar()->SetValue(percent);
        m_form.reportRunProgress();
    }
    void setProgressText(const QString &text) override { m_form.progressBar()->SetText(text); }
    void setBusyPointer(bool busy) override
    {
        m_form.SetMousePointer(busy ? Pointer::Hourglass : Pointer::Default);
    }
    void showRunning(bool running) override { m_running(running); }
    bool closing() const override { return m_form.QuitsAfterRun(); }
    Dialogs &dialogs() override { return m_form.dialogs(); }

private:
    Form1 &m_form;
    std::function<void(bool)> m_running;
};

} // namespace

void Form1::PushButton2_Click()
{
    // While a run goes this is "Stop Rotating" (the run lets window events in while it
    // waits for the tool, so this click arrives inside it).
    if (IsRotating()) {
        StopRotating();
        return;
    }
    if (!m_rotationRun)
        m_rotationRun = std::make_shared<RotationRun>();
    // A run may turn a restored file again: the mark would no longer be true.
    ForgetRestoredMarks();
    Form1RunWindow window(*this, [this](bool running) { ShowRunState(running); });
    m_rotationRun->Start(window);
    if (m_quitAfterRun)
        close();
}

bool Form1::IsRotating() const
{
    return m_rotationRun && m_rotationRun->InProgress();
}

void Form1::StopRotating()
{
    if (!IsRotating())
        return;
    m_rotationRun->RequestStop();
    // Taken: the button says so, greyed, until the run is over.
    m_startButton->setText(QString::fromUtf16(kStoppingText));
    m_startButton->setEnabled(false);
    reportRunProgress();
}

void Form1::ShowRunState(bool running)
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
    const bool running = IsRotating() && m_stopShortcut->isEnabled();
    emit runProgressChanged({running, m_progressBar->Value(),
                             running && !m_rotationRun->LastFailures().empty(),
                             running && m_rotationRun->StopRequested()});
}

} // namespace orbivane
