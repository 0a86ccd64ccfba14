// The main window, Form1: every control of the layout, built in code, with its
// layout name as objectName; a view of the file list's rows (FileListModel) and of
// the job options (JobOptions, stored through JobSettings); the window's single
// pointer value (which doubles as the busy flag).
//
// Each button works through a QAction named for what it does (startRotatingAction ...),
// so a menu or a shortcut can offer the same work. Each feature defines its work in
// its own form1_<feature>.cpp; the constructor wires every signal to it.
#pragma once

#include "desktopshell.h"
#include "job/joboptions.h"
#include "job/rowchoice.h"
#include "runprogress.h"

#include <QCursor>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QShowEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QShortcut;
class QUrl;

namespace orbivane {

class Dialogs;
class ErrorTrap;
class RotationRun;
class RunProgressText;
enum class FileOutcome;
class SkinEngine;
class FileListModel;
class FileListView;
class JobSettings;
class FloatProgressBar;
class RemovedRows;
class SettingsStore;
struct PreviewSubject;

// What the window works with; it owns none of it.
struct Form1Context
{
    Dialogs &dialogs;
    SettingsStore &settings;
    QString programFolder; // the program's own folder, without trailing "/"
    // The desktop's file manager (opens the Samples folder).
    DesktopShell &desktopShell = systemDesktopShell();
    // The pointer's position on the screen, which the row drag scrolls by.
    std::function<QPoint()> cursorPosition = [] { return QCursor::pos(); };
    // The skin control start-up drives; none: a skin file beside the program cannot
    // be applied (start-up reports it).
    SkinEngine *skin = nullptr;
    // Where the user's desktop folder is ("" when there is none); none: the platform's.
    std::function<QString()> desktopLocation = nullptr;
    // The user's own folder for copies of the sample files; empty: the platform's
    // (UserSamplesFolder).
    QString userSamplesFolder{};
};

// The window's pointer values.
namespace Pointer {
inline constexpr int Default = 0;
inline constexpr int Hourglass = 11; // also the busy flag
inline constexpr int Custom = 99; // the custom image (the hand), else the arrow
} // namespace Pointer

// Layout units: 15 twips per device-independent pixel.
inline constexpr int twipsToPixels(int twips)
{
    return (twips * 2 + 15) / 30; // nearest pixel
}

inline constexpr char16_t kListColumnHeader[] = u"PDF File(s)";
inline constexpr int kListColumnWidthTwips = 7000;
inline constexpr char16_t kListToolTip[] =
    u"Drag and drop files here. Double-click item to remove it. Move | line to right and out of "
    u"window to reveal full names.";
inline constexpr char16_t kUprightOptionText[] = u"Upright (automatic)";
inline constexpr int kUprightOptionTabIndex = 21;
inline constexpr char16_t kProgressIdleText[] = u"Progress Bar";
inline constexpr char16_t kStartRotatingText[] = u"Start Rotating";
inline constexpr char16_t kStopRotatingText[] = u"Stop Rotating";
inline constexpr char16_t kStoppingText[] = u"Stopping…";
inline constexpr char16_t kQuitDuringRunText[] = u"A run is in progress. Stop it and quit?";
inline constexpr char16_t kStopAndQuitText[] = u"Stop and Quit";
inline constexpr char16_t kStartRotatingDescription[] =
    u"Rotates every page of every file in the list";
inline constexpr char16_t kStopRotatingDescription[] =
    u"Stops the run: the file that is being rotated is left as it was (Esc)";

class Form1 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(Form1Context context, QWidget *parent = nullptr);
    ~Form1() override;

    // ---- Controls, by their layout names -------------------------------------
    QPushButton *addFilesButton() const { return m_addFilesButton; }
    QPushButton *startButton() const { return m_startButton; }
    QPushButton *samplesButton() const { return m_samplesButton; }
    QPushButton *addAllButton() const { return m_addAllButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *pickFolderButton() const { return m_pickFolderButton; }
    QPushButton *helpButton() const { return m_helpButton; }
    FileListView *fileList() const { return m_fileList; }
    // The list's rows, which the list shows.
    FileListModel &rows() const;
    QGroupBox *folderFrame() const { return m_folderFrame; }
    QGroupBox *directionFrame() const { return m_directionFrame; }
    QGroupBox *angleFrame() const { return m_angleFrame; }
    QGroupBox *destinationFrame() const { return m_destinationFrame; }
    QRadioButton *clockwiseOption() const { return m_clockwiseOption; }
    QRadioButton *counterClockwiseOption() const { return m_counterClockwiseOption; }
    QRadioButton *uprightOption() const { return m_uprightOption; }
    QRadioButton *angle180Option() const { return m_angle180Option; }
    QRadioButton *angle90Option() const { return m_angle90Option; }
    QRadioButton *angle270Option() const { return m_angle270Option; }
    QRadioButton *saveToFolderOption() const { return m_saveToFolderOption; }
    QRadioButton *saveBesideOriginalOption() const { return m_saveBesideOriginalOption; }
    QLineEdit *folderBox() const { return m_folderBox; }
    FloatProgressBar *progressBar() const { return m_progressBar; }

    // ---- What the window was given ---------------------------------------------
    Dialogs &dialogs() const { return m_context.dialogs; }
    SettingsStore &settings() const { return m_context.settings; }
    const QString &programFolder() const { return m_context.programFolder; }
    const QString &userSamplesFolder() const { return m_context.userSamplesFolder; }
    DesktopShell &desktopShell() const { return m_context.desktopShell; }

    // ---- The window's pointer ---------------------------------------------------
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    bool isBusy() const { return m_mousePointer == Pointer::Hourglass; }
    // The image shown for Pointer::Custom; without one that value shows the arrow.
    void setMouseIcon(const QCursor &icon);
    bool hasMouseIcon() const { return m_hasMouseIcon; }

    // ---- File list ----------------------------------------------------------------
    // Sets the list's one column: header "PDF File(s)", 7000 twips wide.
    void setUpListColumn();
    // Appends a row whose text is path, unchanged; no test of any kind.
    void addRow(const QString &path);
    // True when some row's text equals path exactly (letter case counts).
    bool listContains(const QString &path) const;
    int rowCount() const;
    // The text of row index, 1-based; AppError 35600 "Index out of bounds" when
    // there is no such row.
    QString rowText(int index) const;

    // ---- A row's own choices and its menu (form1_rowmenu.cpp) -----------------------
    // The choices of row index, 1-based; none for a row without them.
    RowChoice rowChoice(int index) const;
    void setRowChoice(int index, const RowChoice &choice);
    // True once "Restore original" gave the row's file back (until the next run).
    bool rowShowsRestored(int index) const;
    // The list's context menu for row, as the right click, the Menu key and Shift+F10
    // show it; each action acts on row.
    std::unique_ptr<QMenu> rowMenu(int index);

    // ---- Preview and About (form1_preview.cpp, form1_about.cpp) ----------------------
    // True where the program is built with page previews.
    static bool previewsAvailable();
    // Opens the preview of the selected row's pages, which follows the row while open.
    void showPreview();
    // "About Orbivane": version, licence, libraries, where the settings are (F1).
    void showAbout();

    // ---- Job options ---------------------------------------------------------------
    // What the options ask of a run, as the window holds them.
    const JobOptions &jobOptions() const { return m_options; }
    // The signed angle: "90", "180", "270", "-90", "-180", "-270"; empty until an
    // angle is chosen; "0" or "-0" after a direction click with no angle yet.
    QString signedDegrees() const;
    // "Upright (automatic)": each page is turned the way its content says is up, and
    // the angle options do not apply.
    bool uprightChosen() const;

    // The start-up restoration of the options (direction, angle, folder, output
    // option, Frame1), reported through the start-up's trap under its own steps.
    // desktopFolder gives the default folder text; when it throws, the folder box is
    // left as it is and the failure is reported as StartupStep::RestoreFolder.
    void restoreJobOptions(ErrorTrap &trap, const std::function<QString()> &desktopFolder);

    // ---- What the buttons do, as actions -----------------------------------------------
    QAction *addFilesAction() const { return m_addFilesAction; }
    QAction *addAllFilesInFolderAction() const { return m_addAllFilesInFolderAction; }
    QAction *clearListAction() const { return m_clearListAction; }
    QAction *loadSampleFilesAction() const { return m_loadSampleFilesAction; }
    QAction *pickResultFolderAction() const { return m_pickResultFolderAction; }
    QAction *startRotatingAction() const { return m_startRotatingAction; }
    QAction *showHelpAction() const { return m_showHelpAction; }

    // ---- The window's work ----------------------------------------------------------------
    // Start-up and end.
    void startUp();
    void quitProgram();
    // Adding files: the file dialog, a folder, dropped files and folders.
    void addFiles();
    void addAllFilesInFolder();
    void acceptFilesDraggedOver(QDragMoveEvent *event);
    void addDroppedFiles(QDropEvent *event);
    // Adds files and folders exactly as a drop of them onto the list does (the items
    // named on the command line come this way).
    void addItemsAsDropped(const QList<QUrl> &items);
    // The same for local paths, as another start of the program hands them over.
    void addPathsAsDropped(const QStringList &paths);
    // The rotation run. While one goes, "Start Rotating" reads "Stop Rotating", and a
    // click on it or Esc stops the run after the file that is being rotated.
    void startOrStopRotating();
    bool isRotating() const;
    void stopRotating();
    // True once the user chose to quit during a run: the window closes when it ends.
    bool quitsAfterRun() const { return m_quitAfterRun; }
    // Tells runProgressChanged how the run stands now.
    void reportRunProgress();
    // What the run tells the window as it goes: the file it has come to (index of
    // count, 1-based), shown in the progress text; what became of a file, shown on
    // its row until the list changes or the next run starts.
    void showRunPosition(int index, int count, const QString &path);
    void showFileOutcome(int index, FileOutcome outcome, const QString &reason);

signals:
    // A run has come to file index of count; it has ended.
    void runProgressed(int index, int count);
    void runEnded();

public:
    // Sample files.
    void loadSampleFiles();
    // Help.
    void showHelp();
    // Row reordering by drag; positions in the list's viewport coordinates.
    void armRowDrag(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void takeDraggedRow(int pressedRow);
    void dragRowTo(Qt::MouseButtons button, Qt::KeyboardModifiers shift, QPoint pos);
    void endRowDrag(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // Emptying the list.
    void clearList();
    void removeRowByKey(int key, Qt::KeyboardModifiers shift);
    void removeRowByDoubleClick();
    // Ctrl+Z: the rows removed last (by Delete, a double-click, the row menu or Clear
    // List) come back at their old places with their own choices; older removals
    // follow with each further Ctrl+Z. Refused while busy, as removing is.
    void putBackRemovedRows();
    bool canPutBackRemovedRows() const;
    // Job options.
    void chooseClockwise();
    void chooseCounterclockwise();
    void choose180Degrees();
    void choose90Degrees();
    void choose270Degrees();
    void chooseResultPlace();
    void chooseUpright();
    void storeFolderText();
    void pickResultFolder();

signals:
    void runProgressChanged(const orbivane::RunProgress &progress);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildListControls();
    void buildRotationFrames();
    void buildDestinationFrame();
    void setReadingTabOrder();
    void wireHandlers();
    // The action named name that does work; clicks on button trigger it.
    QAction *buttonAction(const char *name, QPushButton *button, void (Form1::*work)());
    void showPointer();
    void removeSelectedRow();
    // True when the whole of row lies within the list's visible area.
    bool rowInSight(int row) const;
    // Keeps the current row in sight wherever the keyboard moves it.
    void followCurrentRow();

    // The option rules; they throw when a setting cannot be stored. The click
    // handlers swallow that (they have no error report); start-up reports it.
    void applyDirection(bool clockwise);
    void applyUpright();
    void applyAngle(int degrees);
    void storeResultPlace();
    void storeResultFolder();
    // Runs a store for a choice, which has no error report: a failure leaves the
    // choice on screen and for the next run.
    static void storeQuietly(const std::function<void()> &store);
    JobSettings jobSettings() const;
    // The direction and angle the options show.
    TurnDirection shownDirection() const;
    int shownDegrees() const;
    // The start-up restoration, one group of options at a time; a value that was
    // reported is stored over with what the window shows.
    void restoreDirection(ErrorTrap &trap);
    void restoreAngle(ErrorTrap &trap);
    void restoreResultPlace(ErrorTrap &trap);
    static void storeOverReported(ErrorTrap &trap, int reportsBefore,
                                  const std::function<void()> &store);
    // Sets the folder box as the program does, storing the text when it changed.
    void setFolderText(const QString &text);
    // Selects option as the program does: its click rule runs once when that
    // changes the selection (always, when alwaysRun), and its failure reaches the caller.
    void selectOption(QRadioButton *option, const std::function<void()> &clickRule,
                      bool alwaysRun = false);

    // The window's pointer over every control, and the list's drag pointer
    // (form1_pointer.cpp).
    void showPointerOverControls();
    // The pointer a move over watched asks for (the hand over push buttons, the arrow
    // over frames), shown unless the window is busy; false when watched asks for none.
    bool showPointerFeedback(QObject *watched);
    // Row reordering by drag (form1_reorder.cpp).
    void setUpRowReordering();
    void showListDragPointer(bool show);

    // The row menu's work (form1_rowmenu.cpp).
    void showRowMenu(QPoint globalPos);
    // The choice column shows while some row has choices or shows a restore.
    void updateChoiceColumn();
    void chooseRowPages(int index);
    void restoreRowOriginal(int index);
    // The row a menu's action acts on, found again when it is taken (-1: gone).
    using RowFinder = std::function<int()>;
    void changeRowChoice(const RowFinder &rowThen, const std::function<void(RowChoice &)> &change);
    QMenu *addChoiceMenu(QMenu &menu, const char *title, const char *name, bool enabled);
    void addRowPagesMenu(QMenu &menu, const RowChoice &choice, const RowFinder &rowThen, bool idle);
    void addRowAngleMenu(QMenu &menu, const RowChoice &choice, const RowFinder &rowThen, bool idle);
    void addRowFileActions(QMenu &menu, const QString &path, const RowFinder &rowThen, bool idle);
    void forgetRestoredMarks();

    // Start-up's skin step (form1_startup.cpp).
    void applySkin();

    // "Start Rotating" while a run goes and after it (form1_run.cpp).
    void showRunState(bool running);

    // Names and descriptions for screen readers, and the keyboard's ways to what the
    // mouse does: Enter on a button, Ctrl+O, moving a row (form1_accessibility.cpp).
    void setUpAccessibility();
    void setUpKeyboard();
    bool handleKeyboard(QObject *watched, QKeyEvent *event);
    void moveSelectedRow(int by);
    // The selected row's file and the rule the run would use on it.
    PreviewSubject previewSubjectNow() const;

    Form1Context m_context;
    // The rotation run behind "Start Rotating", kept so a second click while it runs
    // can see it (form1_run.cpp).
    std::shared_ptr<RotationRun> m_rotationRun;
    // While a run goes: its progress text, and the rows' paths as it took them.
    std::unique_ptr<RunProgressText> m_runProgressText;
    QStringList m_runPaths;
    QShortcut *m_stopShortcut = nullptr;
    bool m_quitAfterRun = false;
    int m_mousePointer = Pointer::Default;
    QCursor m_mouseIcon;
    bool m_hasMouseIcon = false;
    JobOptions m_options;
    // The sign the stored angle carries: set by the last direction or angle chosen
    // while a direction was; upright leaves it as it was.
    bool m_angleCounterclockwise = false;
    // Row reordering by drag: a button held in the list, the row holding the
    // dragged path (invalid once that row is removed), the list's drag pointer.
    bool m_dragActive = false;
    QPersistentModelIndex m_dragItem;
    bool m_listShowsDragPointer = false;
    QCursor m_listDragPointer;
    // The rows removed from the list, for Ctrl+Z.
    std::unique_ptr<RemovedRows> m_removedRows;
    // The preview window once opened; it goes before the controls it follows.
    QPointer<QWidget> m_preview;

    QAction *m_addFilesAction = nullptr;
    QAction *m_addAllFilesInFolderAction = nullptr;
    QAction *m_clearListAction = nullptr;
    QAction *m_loadSampleFilesAction = nullptr;
    QAction *m_pickResultFolderAction = nullptr;
    QAction *m_startRotatingAction = nullptr;
    QAction *m_showHelpAction = nullptr;

    QPushButton *m_addFilesButton = nullptr;
    QPushButton *m_startButton = nullptr;
    QPushButton *m_samplesButton = nullptr;
    QPushButton *m_addAllButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_pickFolderButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    FileListView *m_fileList = nullptr;
    QGroupBox *m_folderFrame = nullptr;
    QGroupBox *m_directionFrame = nullptr;
    QGroupBox *m_angleFrame = nullptr;
    QGroupBox *m_destinationFrame = nullptr;
    QRadioButton *m_clockwiseOption = nullptr;
    QRadioButton *m_counterClockwiseOption = nullptr;
    QRadioButton *m_uprightOption = nullptr;
    QRadioButton *m_angle180Option = nullptr;
    QRadioButton *m_angle90Option = nullptr;
    QRadioButton *m_angle270Option = nullptr;
    QRadioButton *m_saveToFolderOption = nullptr;
    QRadioButton *m_saveBesideOriginalOption = nullptr;
    QLineEdit *m_folderBox = nullptr;
    FloatProgressBar *m_progressBar = nullptr;
};

} // namespace orbivane
