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

// Where a row keeps its own choices and its restore mark, beside its path.
constexpr int kPagesRole = Qt::UserRole;
constexpr int kAngleRole = Qt::UserRole + 1;
constexpr int kRestoredRole = Qt::UserRole + 2;

// The choice column fills the list's width beside the paths' column.
constexpr int kChoiceColumnWidthTwips = 760;

RowChoice choiceOf(const QTreeWidgetItem *row)
{
    return {row->data(kPathColumn, kPagesRole).toString(),
            row->data(kPathColumn, kAngleRole).toString()};
}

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

RowChoice Form1::RowChoiceOf(int index) const
{
    QTreeWidgetItem *row = m_fileList->topLevelItem(index - 1);
    return row ? choiceOf(row) : RowChoice{};
}

void Form1::SetRowChoice(QTreeWidgetItem *row, const RowChoice &choice)
{
    row->setData(kPathColumn, kPagesRole, choice.pages);
    row->setData(kPathColumn, kAngleRole, choice.angle);
    ShowRowState(row);
    UpdateChoiceColumn();
}

bool Form1::RowShowsRestored(QTreeWidgetItem *row) const
{
    return row->data(kPathColumn, kRestoredRole).toBool();
}

void Form1::ShowRowState(QTreeWidgetItem *row)
{
    const RowChoice choice = choiceOf(row);
    QString text = ChoiceColumnText(choice);
    QString tip = ChoiceToolTip(choice);
    if (RowShowsRestored(row)) {
        text = text.isEmpty() ? QStringLiteral("restored") : QStringLiteral("\u21b6 ") + text;
        tip = QStringLiteral("Restored: the file is as it was before its last rotation")
              + (tip.isEmpty() ? QString() : QStringLiteral("\n") + tip);
    }
    row->setText(kChoiceColumn, text);
    row->setToolTip(kChoiceColumn, tip);
}

void Form1::UpdateChoiceColumn()
{
    bool used = false;
    const int rows = m_fileList->topLevelItemCount();
    for (int i = 0; i < rows && !used; ++i)
        used = !m_fileList->topLevelItem(i)->text(kChoiceColumn).isEmpty();
    if (used == !m_fileList->isColumnHidden(kChoiceColumn))
        return;
    m_fileList->setColumnHidden(kChoiceColumn, !used);
    if (used)
        m_fileList->header()->resizeSection(kChoiceColumn, twipsToPixels(kChoiceColumnWidthTwips));
}

void Form1::ExchangeRows(QTreeWidgetItem *a, QTreeWidgetItem *b)
{
    const QString path = a->text(kPathColumn);
    a->setText(kPathColumn, b->text(kPathColumn));
    b->setText(kPathColumn, path);
    for (const int role : {kPagesRole, kAngleRole, kRestoredRole}) {
        const QVariant value = a->data(kPathColumn, role);
        a->setData(kPathColumn, role, b->data(kPathColumn, role));
        b->setData(kPathColumn, role, value);
    }
    ShowRowState(a);
    ShowRowState(b);
}

void Form1::ForgetRestoredMarks()
{
    const int rows = m_fileList->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem *row = m_fileList->topLevelItem(i);
        if (RowShowsRestored(row)) {
            row->setData(kPathColumn, kRestoredRole, false);
            ShowRowState(row);
        }
    }
    UpdateChoiceColumn();
}

void Form1::ShowRowMenu(QPoint globalPos)
{
    // A right press also arms the row drag; the menu ends it, or the next move over
    // the list would move rows.
    m_dragActive = false;
    ShowListDragPointer(false);
    QTreeWidgetItem *row = m_fileList->selectedItems().value(0);
    if (!row)
        return;
    const std::unique_ptr<QMenu> menu = RowMenu(row);
    menu->exec(globalPos);
}

std::unique_ptr<QMenu> Form1::RowMenu(QTreeWidgetItem *row)
{
    auto menu = std::make_unique<QMenu>(m_fileList);
    menu->setObjectName(QStringLiteral("RowMenu"));
    const RowChoice choice = choiceOf(row);
    const QPersistentModelIndex at(m_fileList->indexFromItem(row));
    // Every action finds its row again: the menu may outlive it (a run that removes
    // nothing, but a drag or a key between menu and click can move it).
    const auto rowThen = [this, at]() -> QTreeWidgetItem * {
        return at.isValid() ? m_fileList->itemFromIndex(at) : nullptr;
    };
    const auto setChoice = [this, rowThen](auto change) {
        if (QTreeWidgetItem *target = rowThen()) {
            RowChoice next = choiceOf(target);
            change(next);
            SetRowChoice(target, next);
        }
    };
    // While a run or a restore goes, the rows stay as they are.
    const bool idle = !IsBusy() && !IsRotating();

    // A submenu of exclusive choices; the one in force is checked, and picking one
    // sets it on the row.
    const auto choices = [&](const char *title, const char *name) {
        QMenu *submenu = menu->addMenu(QString::fromUtf8(title));
        submenu->setObjectName(QLatin1String(name));
        submenu->setEnabled(idle);
        return std::pair{submenu, new QActionGroup(submenu)};
    };
    const auto addChoice = [&](std::pair<QMenu *, QActionGroup *> into, const char *text,
                               const char *name, bool checked, auto pick) {
        connect(choiceAction(into.first, into.second, QString::fromUtf8(text), name, checked),
                &QAction::triggered, this, pick);
    };

    const auto pages = choices("Pages to rotate", "PagesMenu");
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
        addChoice(pages, entry.text, entry.name, choice.pages == value,
                  [setChoice, value] { setChoice([&](RowChoice &next) { next.pages = value; }); });
    }
    addChoice(pages, "Pages\u2026", "PagesCustom", custom, [this, rowThen] {
        if (QTreeWidgetItem *target = rowThen())
            ChooseRowPages(target);
    });

    const auto angle = choices("Angle for this file", "AngleMenu");
    const char *angleNames[] = {"AngleAsChosen", "Angle90", "Angle180", "AngleMinus90",
                                "AngleUpright"};
    static_assert(std::size(angleNames) == std::size(kRowAngles));
    for (std::size_t i = 0; i < std::size(kRowAngles); ++i) {
        const QString value = QString::fromUtf8(kRowAngles[i].value);
        addChoice(angle, kRowAngles[i].text, angleNames[i], choice.angle == value,
                  [setChoice, value] { setChoice([&](RowChoice &next) { next.angle = value; }); });
    }

    menu->addSeparator();
    if (previewsAvailable()) {
        QAction *preview = menu->addAction(QStringLiteral("Preview\u2026\tSpace"));
        preview->setObjectName(QStringLiteral("PreviewPages"));
        connect(preview, &QAction::triggered, this, [this] { showPreview(); });
    }
    const QString path = row->text(kPathColumn);
    QAction *open = menu->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("OpenFile"));
    connect(open, &QAction::triggered, this, [this, path] {
        if (!desktopShell().openFile(path))
            dialogs().show(QStringLiteral("No program to view PDF files is installed, so "
                                          "\"%1\" cannot be opened.")
                               .arg(FileNameOf(path)));
    });
    QAction *show = menu->addAction(QStringLiteral("Show in folder"));
    show->setObjectName(QStringLiteral("ShowInFolder"));
    connect(show, &QAction::triggered, this, [this, path] { desktopShell().showInFolder(path); });
    // A double-click anywhere in the list removes the selected row: said here, beside
    // the entry that does the same, as a menu shows a shortcut.
    QAction *remove = menu->addAction(QStringLiteral("Remove from list\tDouble-click"));
    remove->setObjectName(QStringLiteral("RemoveRow"));
    remove->setEnabled(idle);
    connect(remove, &QAction::triggered, this, [this, rowThen] {
        if (QTreeWidgetItem *target = rowThen()) {
            m_fileList->setCurrentItem(target);
            RemoveSelectedRow();
        }
    });
    QAction *putBack = menu->addAction(QStringLiteral("Undo Remove"));
    putBack->setObjectName(QStringLiteral("UndoRemove"));
    putBack->setShortcut(QKeySequence::Undo);
    // The window's own Ctrl+Z does the work; the menu only shows the way to it.
    putBack->setShortcutContext(Qt::WidgetShortcut);
    putBack->setEnabled(canPutBackRemovedRows());
    connect(putBack, &QAction::triggered, this, [this] { putBackRemovedRows(); });

    // Above "Restore original", which stays last: Up in a menu opened from the keyboard
    // reaches it at once.
    menu->addSeparator();
    QAction *about = menu->addAction(QStringLiteral("About Orbivane\tF1"));
    about->setObjectName(QStringLiteral("AboutOrbivane"));
    connect(about, &QAction::triggered, this, [this] { showAbout(); });

    menu->addSeparator();
    QAction *restore = menu->addAction(QStringLiteral("Restore original"));
    restore->setObjectName(QStringLiteral("RestoreOriginal"));
    restore->setEnabled(idle && CanRestoreOriginal(programFolder(), path));
    connect(restore, &QAction::triggered, this, [this, rowThen] {
        if (QTreeWidgetItem *target = rowThen())
            RestoreRowOriginal(target);
    });
    return menu;
}

void Form1::ChooseRowPages(QTreeWidgetItem *row)
{
    const QPersistentModelIndex at(m_fileList->indexFromItem(row));
    const QString path = row->text(kPathColumn);
    // Known, the count lets the dialog refuse pages the file does not have, which
    // would otherwise fail the file's run; unknown, the tool judges them as ever.
    const std::optional<int> pageCount = pageCountOf(programFolder(), path);
    const std::optional<QString> pages = dialogs().pagesToRotate(
        FileNameOf(path), pageCount, choiceOf(row).pages,
        [pageCount](const QString &text) { return PagesTextProblem(text, pageCount); });
    QTreeWidgetItem *target = at.isValid() ? m_fileList->itemFromIndex(at) : nullptr;
    if (!pages || !target)
        return;
    RowChoice next = choiceOf(target);
    next.pages = NormalizedPagesText(*pages);
    // "all" is every page: no choice of pages at all.
    if (next.pages == QLatin1String("all"))
        next.pages.clear();
    SetRowChoice(target, next);
}

void Form1::RestoreRowOriginal(QTreeWidgetItem *row)
{
    const QString path = row->text(kPathColumn);
    const QPersistentModelIndex at(m_fileList->indexFromItem(row));
    if (dialogs().message(QStringLiteral("Restore the original of this file?\r\n\r\n%1\r\n\r\n"
                                         "It will be exactly as it was before its last rotation.")
                              .arg(path),
                          MessageButtons::YesNo, MessageIcon::Question, applicationTitle())
        != MessageAnswer::Yes)
        return;

    // Busy: no run starts and no row goes while the tool works.
    SetMousePointer(Pointer::Hourglass);
    m_startButton->setEnabled(false);
    const auto idleAgain = qScopeGuard([this] {
        m_startButton->setEnabled(true);
        SetMousePointer(Pointer::Default);
    });
    const RestoreOutcome outcome = RestoreOriginal(programFolder(), path);
    if (!outcome.restored) {
        dialogs().message(QStringLiteral("The original could not be restored:\r\n%1: %2")
                              .arg(path, outcome.reason),
                          MessageButtons::Ok, MessageIcon::Warning, applicationTitle());
        return;
    }
    if (QTreeWidgetItem *target = at.isValid() ? m_fileList->itemFromIndex(at) : nullptr) {
        target->setData(kPathColumn, kRestoredRole, true);
        ShowRowState(target);
        UpdateChoiceColumn();
    }
}

} // namespace orbivane
