// "Start Rotating": the rotation run, seeing the window through its controls.
#include "form1.h"

#include "job/rotationrun.h"
#include "progressbar.h"

#include <QLineEdit>
#include <QRadioButton>

namespace orbivane {

namespace {

class Form1RunWindow final : public RunWindow
{
public:
    explicit Form1RunWindow(Form1 &form)
        : m_form(form)
    {
    }

    int RowCount() const override { return m_form.RowCount(); }
    QString RowText(int index) const override { return m_form.RowText(index); }
    bool Option6Selected() const override { return m_form.Option6()->isChecked(); }
    bool Option7Selected() const override { return m_form.Option7()->isChecked(); }
    QString Text1Text() const override { return m_form.Text1()->text(); }
    QString SignedDegrees() const override { return m_form.SignedDegrees(); }
    QString ProgramFolder() const override { return m_form.programFolder(); }
    void SetProgressValue(double percent) override { m_form.ProgressBar1()->SetValue(percent); }
    void SetProgressText(const QString &text) override { m_form.ProgressBar1()->SetText(text); }
    void SetBusyPointer(bool busy) override
    {
        m_form.SetMousePointer(busy ? Pointer::Hourglass : Pointer::Default);
    }
    Dialogs &dialogs() override { return m_form.dialogs(); }

private:
    Form1 &m_form;
};

} // namespace

void Form1::PushButton2_Click()
{
    if (!m_rotationRun)
        m_rotationRun = std::make_shared<RotationRun>();
    Form1RunWindow window(*this);
    m_rotationRun->Start(window);
}

} // namespace orbivane
