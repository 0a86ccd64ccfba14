// Pointer feedback and the help message. Moving over a push button shows the hand,
// moving over the window surface, a frame or the list shows the arrow; neither ever
// replaces the hourglass of a busy operation. The window has one pointer value,
// shown over every control.
#include "form1.h"

#include "filelistview.h"

#include "core/dialogs.h"
#include "core/errortrap.h"

#include <QGroupBox>
#include <QLineEdit>

#include <QPushButton>
#include <utility>

namespace orbivane {

bool Form1::showPointerFeedback(QObject *watched)
{
    const std::pair<QObject *, int> feedback[] = {
        {this, Pointer::Default},
        {m_addFilesButton, Pointer::Custom},
        {m_startButton, Pointer::Custom},
        {m_samplesButton, Pointer::Custom},
        {m_addAllButton, Pointer::Custom},
        {m_clearButton, Pointer::Custom},
        {m_pickFolderButton, Pointer::Custom},
        {m_helpButton, Pointer::Custom},
        {m_folderFrame, Pointer::Default},
        {m_directionFrame, Pointer::Default},
        {m_angleFrame, Pointer::Default},
        {m_destinationFrame, Pointer::Default},
    };
    for (const auto &[control, pointer] : feedback) {
        if (control == watched) {
            if (!isBusy())
                setMousePointer(pointer);
            return true;
        }
    }
    return false;
}

void Form1::showPointerOverControls()
{
    // Controls inherit the window's pointer; the folder box brings an I-beam of its
    // own, which would hide the hand or the hourglass over it.
    if (m_folderBox)
        m_folderBox->unsetCursor();
    // The list shows the drag pointer while a row is dragged, but never instead of
    // the hourglass.
    if (m_fileList) {
        if (m_listShowsDragPointer && !isBusy())
            m_fileList->viewport()->setCursor(m_listDragPointer);
        else
            m_fileList->viewport()->unsetCursor();
    }
}

void Form1::showHelp()
{
    ErrorTrap trap{dialogs(), Procedure::Help};
    QString text;
    trap.run(HelpStep::TakeText, [&] {
        text = QStringLiteral("This program does not handle password encrypted PDF files.");
    });
    trap.run(HelpStep::ShowText, [&] { dialogs().show(text + QStringLiteral("\r\r")); });
}

} // namespace orbivane
