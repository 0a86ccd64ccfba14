// Pointer feedback and the help message. Moving over a push button shows the hand,
// moving over the window surface, a frame or the list shows the arrow; neither ever
// replaces the hourglass of a busy operation. The window has one pointer value,
// shown over every control.
#include "form1.h"

#include "filelistview.h"

#include "core/dialogs.h"
#include "core/errortrap.h"

#include <QLineEdit>

namespace orbivane {

namespace {

void showHandUnlessBusy(Form1 &form)
{
    if (!form.IsBusy())
        form.SetMousePointer(Pointer::Custom);
}

void showArrowUnlessBusy(Form1 &form)
{
    if (!form.IsBusy())
        form.SetMousePointer(Pointer::Default);
}

} // namespace

void Form1::PushButton1_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton2_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton3_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton4_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton5_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton7_MouseMove() { showHandUnlessBusy(*this); }
void Form1::PushButton16_MouseMove() { showHandUnlessBusy(*this); }

void Form1::Form_MouseMove() { showArrowUnlessBusy(*this); }
void Form1::Frame1_MouseMove() { showArrowUnlessBusy(*this); }
void Form1::Frame2_MouseMove() { showArrowUnlessBusy(*this); }
void Form1::Frame3_MouseMove() { showArrowUnlessBusy(*this); }
void Form1::Frame5_MouseMove() { showArrowUnlessBusy(*this); }

void Form1::ShowPointerOverControls()
{
    // Controls inherit the window's pointer; the folder box brings an I-beam of its
    // own, which would hide the hand or the hourglass over it.
    if (m_text1)
        m_text1->unsetCursor();
    // The list shows the drag pointer while a row is dragged, but never instead of
    // the hourglass.
    if (m_listView1) {
        if (m_listShowsDragPointer && !IsBusy())
            m_listView1->viewport()->setCursor(m_listDragPointer);
        else
            m_listView1->viewport()->unsetCursor();
    }
}

void Form1::PushButton16_Click()
{
    ErrorTrap trap{dialogs(), procedureLocation(QStringLiteral("Form1"),
                                                QStringLiteral("PushButton16_Click"))};
    QString text;
    trap.run(100, [&] {
        text = QStringLiteral("This program does not handle password encrypted PDF files.");
    });
    trap.run(102, [&] {
        dialogs().show(text + QStringLiteral("\r\r"));
    });
}

} // namespace orbivane
