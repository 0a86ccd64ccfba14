// The list's context menu: a row's own pages and angle (shown in the list's narrow
// second column), opening the file or its folder, removing the row (and putting back
// the rows removed last), and giving the file back as it was before its last rotation.
#include "form1.h"

#include "filelistview.h"

#include "core/apptitle.h"
#include "core/dialogs.h"
#include "core/pathfiles.h"
#include "job/filepagecount.h"
#include "job/restoreoriginal.h"
#include "job/rotationrun.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

namespace orbivane {

namespace {

// The choice column fills the list's width beside the paths' column.
constexpr int kChoiceColumnWidthTwips = 760;

// One checkable entry of a group of choices.
QAction *choiceAction(QMenu *menu, QActionGroup *group, const QString &text, const char *name,
                      bool checked)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

} // namespace

RowChoice Form1::rowChoice(int index) const
{
    return index >= 1 && index <= rowCount() ? rows().row(index - 1).choice : RowChoice{};
}

void Form1::setRowChoice(int index, const RowChoice &choice)
{
    rows().setChoice(index - 1, choice);
    updateChoiceColumn();
}

bool Form1::rowShowsRestored(int index) const
{
    return rows().row(index - 1).restored;
}

void Form1::updateChoiceColumn()
{
    const bool used = rows().choiceColumnUsed();
    if (used == !m_fileList->isColumnHidden(kChoiceColumn))
        return;
    m_fileList->setColumnHidden(kChoiceColumn, !used);
    if (used)
        m_fileList->header()->resizeSection(kChoiceColumn, twipsToPixels(kChoiceColumnWidthTwips));
}

void Form1::forgetRestoredMarks()
{
    rows().forgetRestoredMarks();
    updateChoiceColumn();
}

void Form1::showRowMenu(QPoint globalPos)
{
    // A right press also arms the row drag; the menu ends it, or the next move over
    // the list would move rows.
    m_dragActive = false;
    showListDragPointer(false);
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return;
    const std::unique_ptr<QMenu> menu = rowMenu(row + 1);
    menu->exec(globalPos);
}

std::unique_ptr<QMenu> Form1::rowMenu(int index)
{
    auto menu = std::make_unique<QMenu>(m_fileList);
    menu->setObjectName(QStringLiteral("RowMenu"));
    // Every action finds its row again: the menu may outlive it (a run that removes
    // nothing, but a drag or a key between menu and click can move it).
    const QPersistentModelIndex at(m_fileList->rowIndex(index - 1));
    const RowFinder rowThen = [at] { return at.isValid() ? at.row() : -1; };
    // While a run or a restore goes, the rows stay as they are.
    const bool idle = !isBusy() && !isRotating();
    const FileRow &row = rows().row(index - 1);
    addRowPagesMenu(*menu, row.choice, rowThen, idle);
    addRowAngleMenu(*menu, row.choice, rowThen, idle);
    menu->addSeparator();
    addRowFileActions(*menu, row.path, rowThen, idle);
    return menu;
}

QMenu *Form1::addChoiceMenu(QMenu &menu, const char *title, const char *name, bool enabled)
{
    QMenu *submenu = menu.addMenu(QString::fromUtf8(title));
    submenu->setObjectName(QLatin1String(name));
    submenu->setEnabled(enabled);
    return submenu;
}

void Form1::changeRowChoice(const RowFinder &rowThen,
                            const std::function<void(RowChoice &)> &change)
{
    const int row = rowThen();
    if (row < 0)
        return;
    RowChoice next = rows().row(row).choice;
    change(next);
    setRowChoice(row + 1, next);
}

void Form1::addRowPagesMenu(QMenu &menu, const RowChoice &choice, const RowFinder &rowThen,
                            bool idle)
{
    QMenu *pages = addChoiceMenu(menu, "Pages to rotate", "PagesMenu", idle);
    auto *group = new QActionGroup(pages);
    const struct
    {
        const char *text, *name, *value;
    } fixedPages[] = {{"All pages", "PagesAll", ""},
                      {"Odd pages", "PagesOdd", "odd"},
                      {"Even pages", "PagesEven", "even"}};
    bool custom = true;
    for (const auto &entry : fixedPages) {
        const QString value = QString::fromUtf8(entry.value);
        custom = custom && choice.pages != value;
        connect(choiceAction(pages, group, QString::fromUtf8(entry.text), entry.name,
                             choice.pages == value),
                &QAction::triggered, this, [this, rowThen, value] {
                    changeRowChoice(rowThen, [&](RowChoice &next) { next.pages = value; });
                });
    }
    connect(choiceAction(pages, group, QStringLiteral("Pages\u2026"), "PagesCustom", custom),
            &QAction::triggered, this, [this, rowThen] {
                if (const int row = rowThen(); row >= 0)
                    chooseRowPages(row + 1);
            });
}

void Form1::addRowAngleMenu(QMenu &menu, const RowChoice &choice, const RowFinder &rowThen,
                            bool idle)
{
    QMenu *angle = addChoiceMenu(menu, "Angle for this file", "AngleMenu", idle);
    auto *group = new QActionGroup(angle);
    const char *angleNames[] = {"AngleAsChosen", "Angle90", "Angle180", "AngleMinus90",
                                "AngleUpright"};
    static_assert(std::size(angleNames) == std::size(kRowAngles));
    for (std::size_t i = 0; i < std::size(kRowAngles); ++i) {
        const QString value = QString::fromUtf8(kRowAngles[i].value);
        connect(choiceAction(angle, group, QString::fromUtf8(kRowAngles[i].text), angleNames[i],
                             choice.angle == value),
                &QAction::triggered, this, [this, rowThen, value] {
                    changeRowChoice(rowThen, [&](RowChoice &next) { next.angle = value; });
                });
    }
}

void Form1::addRowFileActions(QMenu &menu, const QString &path, const RowFinder &rowThen, bool idle)
{
    if (previewsAvailable()) {
        QAction *preview = menu.addAction(QStringLiteral("Preview\u2026\tSpace"));
        preview->setObjectName(QStringLiteral("PreviewPages"));
        connect(preview, &QAction::triggered, this, [this] { showPreview(); });
    }
    QAction *open = menu.addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("OpenFile"));
    connect(open, &QAction::triggered, this, [this, path] {
        if (!desktopShell().openFile(path))
            dialogs().show(QStringLiteral("No program to view PDF files is installed, so "
                                          "\"%1\" cannot be opened.")
                               .arg(FileNameOf(path)));
    });
    QAction *show = menu.addAction(QStringLiteral("Show in folder"));
    show->setObjectName(QStringLiteral("ShowInFolder"));
    connect(show, &QAction::triggered, this, [this, path] { desktopShell().showInFolder(path); });
    // A double-click anywhere in the list removes the selected row: said here, beside
    // the entry that does the same, as a menu shows a shortcut.
    QAction *remove = menu.addAction(QStringLiteral("Remove from list\tDouble-click"));
    remove->setObjectName(QStringLiteral("RemoveRow"));
    remove->setEnabled(idle);
    connect(remove, &QAction::triggered, this, [this, rowThen] {
        if (const int row = rowThen(); row >= 0) {
            m_fileList->setCurrentRow(row);
            removeSelectedRow();
        }
    });
    QAction *putBack = menu.addAction(QStringLiteral("Undo Remove"));
    putBack->setObjectName(QStringLiteral("UndoRemove"));
    putBack->setShortcut(QKeySequence::Undo);
    // The window's own Ctrl+Z does the work; the menu only shows the way to it.
    putBack->setShortcutContext(Qt::WidgetShortcut);
    putBack->setEnabled(canPutBackRemovedRows());
    connect(putBack, &QAction::triggered, this, [this] { putBackRemovedRows(); });

    // Above "Restore original", which stays last: Up in a menu opened from the keyboard
    // reaches it at once.
    menu.addSeparator();
    QAction *about = menu.addAction(QStringLiteral("About Orbivane\tF1"));
    about->setObjectName(QStringLiteral("AboutOrbivane"));
    connect(about, &QAction::triggered, this, [this] { showAbout(); });

    menu.addSeparator();
    QAction *restore = menu.addAction(QStringLiteral("Restore original"));
    restore->setObjectName(QStringLiteral("RestoreOriginal"));
    restore->setEnabled(idle && CanRestoreOriginal(programFolder(), path));
    connect(restore, &QAction::triggered, this, [this, rowThen] {
        if (const int row = rowThen(); row >= 0)
            restoreRowOriginal(row + 1);
    });
}

void Form1::chooseRowPages(int index)
{
    const QPersistentModelIndex at(m_fileList->rowIndex(index - 1));
    const FileRow &row = rows().row(index - 1);
    const QString path = row.path;
    // Known, the count lets the dialog refuse pages the file does not have, which
    // would otherwise fail the file's run; unknown, the tool judges them as ever.
    const std::optional<int> pageCount = pageCountOf(programFolder(), path);
    const std::optional<QString> pages = dialogs().pagesToRotate(
        FileNameOf(path), pageCount, row.choice.pages,
        [pageCount](const QString &text) { return PagesTextProblem(text, pageCount); });
    if (!pages || !at.isValid())
        return;
    changeRowChoice([at] { return at.row(); },
                    [&](RowChoice &next) {
                        next.pages = NormalizedPagesText(*pages);
                        // "all" is every page: no choice of pages at all.
                        if (next.pages == QLatin1String("all"))
                            next.pages.clear();
                    });
}

void Form1::restoreRowOriginal(int index)
{
    const QString path = rows().row(index - 1).path;
    const QPersistentModelIndex at(m_fileList->rowIndex(index - 1));
    if (dialogs().message(QStringLiteral("Restore the original of this file?\r\n\r\n%1\r\n\r\n"
                                         "It will be exactly as it was before its last rotation.")
                              .arg(path),
                          MessageButtons::YesNo, MessageIcon::Question, applicationTitle())
        != MessageAnswer::Yes)
        return;

    // Busy: no run starts and no row goes while the tool works.
    setMousePointer(Pointer::Hourglass);
    m_startButton->setEnabled(false);
    const auto idleAgain = qScopeGuard([this] {
        m_startButton->setEnabled(true);
        setMousePointer(Pointer::Default);
    });
    const RestoreOutcome outcome = RestoreOriginal(programFolder(), path);
    if (!outcome.restored) {
        dialogs().message(QStringLiteral("The original could not be restored:\r\n%1: %2")
                              .arg(path, outcome.reason),
                          MessageButtons::Ok, MessageIcon::Warning, applicationTitle());
        return;
    }
    if (at.isValid()) {
        rows().setRestored(at.row(), true);
        updateChoiceColumn();
    }
}

} // namespace orbivane
