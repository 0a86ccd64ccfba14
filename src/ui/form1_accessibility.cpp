// What a screen reader announces for each control, and the keyboard's ways to what
// the mouse does: Enter on a focused button clicks it, Ctrl+O adds files, Alt+Up and
// Alt+Down move the selected row as dragging it does, Esc stops a run, Space on a row
// opens its preview (where previews are built in), F1 shows About Orbivane. The list's
// Delete key and Tab are the controls' own.
#include "form1.h"

#include "filelistview.h"
#include "progressbar.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace orbivane {

void Form1::setUpAccessibility()
{
    // Controls that show a caption are announced by it; those whose caption says
    // nothing out of context ("...", a frame without one) or that have none get a name.
    struct Announcement
    {
        QWidget *control;
        const char *name; // nullptr: the caption
        const char *description;
    };
    const Announcement announcements[] = {
        {this, nullptr, "Rotates every page of many PDF files in one batch"},
        {m_helpButton, nullptr, "Tells which PDF files the program cannot process"},
        {m_fileList, "Files to rotate",
         "The files the next run rotates, one per row. Delete removes the selected row, "
         "Alt+Up and Alt+Down move it, the Menu key or Shift+F10 opens its menu, Ctrl+O adds "
         "files"},
        {m_addFilesButton, nullptr, "Chooses PDF files to add to the list (Ctrl+O)"},
        {m_addAllButton, nullptr,
         "Asks for a file extension and a folder, and adds every matching file of the "
         "folder and its subfolders"},
        {m_clearButton, nullptr, "Removes every file from the list"},
        {m_samplesButton, nullptr, "Adds the sample files that come with the program"},
        {m_angleFrame, nullptr, "How far every page turns"},
        {m_angle90Option, nullptr, "Turns every page by a quarter turn"},
        {m_angle180Option, nullptr, "Turns every page upside down"},
        {m_angle270Option, nullptr, "Turns every page by three quarter turns"},
        {m_directionFrame, nullptr, "Which way every page turns"},
        {m_clockwiseOption, nullptr, "Pages turn clockwise"},
        {m_counterClockwiseOption, nullptr, "Pages turn counterclockwise"},
        {m_uprightOption, nullptr,
         "Each page is turned the right way up, judged from its text; pages that cannot be "
         "judged stay as they are, and the angle does not apply"},
        {m_destinationFrame, nullptr, "Where the rotated files are saved"},
        {m_saveToFolderOption, nullptr, "Saves the rotated files into the output folder"},
        {m_folderFrame, "Output folder", "The folder the rotated files are saved in"},
        {m_folderBox, "Output folder",
         "The folder the rotated files are saved in; type it, or choose it with the button "
         "beside it"},
        {m_pickFolderButton, "Choose output folder", "Opens a folder picker for the output folder"},
        {m_saveBesideOriginalOption, nullptr,
         "Replaces each original file with its rotated version"},
        {m_startButton, nullptr, nullptr}, // described by its state (ShowRunState)
        {m_progressBar, "Progress", "How far the run has got, and the file being rotated"},
    };
    for (const Announcement &announcement : announcements) {
        if (announcement.name)
            announcement.control->setAccessibleName(QString::fromUtf8(announcement.name));
        if (announcement.description)
            announcement.control->setAccessibleDescription(
                QString::fromUtf8(announcement.description));
    }
    m_startButton->setAccessibleDescription(QString::fromUtf16(kStartRotatingDescription));
}

void Form1::setUpKeyboard()
{
    // Esc means "Stop Rotating", and only while a run goes.
    m_stopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stopShortcut->setEnabled(false);
    connect(m_stopShortcut, &QShortcut::activated, this, [this] { stopRotating(); });

    // The usual key for opening files: "Add PDF File(s)", as if clicked.
    auto *open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, [this] { m_addFilesButton->click(); });

    // The usual key for undo puts back the rows removed last; in the folder box it
    // undoes typing, as there it always does.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] { putBackRemovedRows(); });

    auto *about = new QShortcut(QKeySequence::HelpContents, this);
    connect(about, &QShortcut::activated, this, [this] { showAbout(); });

    // The buttons already report their mouse moves to the window; the list's keys
    // come the same way.
    m_fileList->installEventFilter(this);
}

bool Form1::handleKeyboard(QObject *watched, QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (watched == m_fileList) {
        if (modifiers == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            moveSelectedRow(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
        // Space shows a row's pages, as file managers do.
        if (key == Qt::Key_Space && modifiers == Qt::NoModifier && previewsAvailable()
            && m_fileList->selectedRow() >= 0) {
            showPreview();
            return true;
        }
        return false;
    }
    // Enter on a focused button clicks it, as Space does; the window has no default
    // button that Enter would otherwise reach.
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button && button->window() == this && modifiers == Qt::NoModifier
        && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    return false;
}

void Form1::moveSelectedRow(int by)
{
    // As a drag past one row does: the two rows exchange their paths, and the
    // selection follows the moved path.
    const int selected = m_fileList->selectedRow();
    const int neighbour = selected + by;
    if (selected < 0 || neighbour < 0 || neighbour >= rowCount())
        return;
    rows().exchangeRows(selected, neighbour);
    m_fileList->setCurrentRow(neighbour);
    m_fileList->scrollTo(m_fileList->rowIndex(neighbour));
}

} // namespace orbivane
