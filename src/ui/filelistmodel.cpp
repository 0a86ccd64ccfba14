/*
 * Keeps the file list's rows in one vector and serves them to Qt views as a flat two-column table:
 * the path column carries each row's outcome icon and words, and the other column shows its own
 * choices and restored mark. Every change to the list's shape or to a row's choices first calls
 * forgetOutcomes, so a run's marks last only until the list is next edited. Each change is wrapped
 * in the matching begin/end insert or remove calls, or followed by dataChanged, so attached views
 * stay in step. Restored marks are separate and change only through setRestored and
 * forgetRestoredMarks.
 */
#include "filelistmodel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <iterator>

namespace orbivane {

namespace {

// The current application style's standard icon for each outcome; None falls through to an empty
// icon.
QIcon outcomeIcon(RowOutcome outcome)
{
    QStyle *style = QApplication::style();
    switch (outcome) {
    case RowOutcome::Rotated: return style->standardIcon(QStyle::SP_DialogApplyButton);
    case RowOutcome::Failed: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case RowOutcome::Stopped: return style->standardIcon(QStyle::SP_MediaStop);
    case RowOutcome::NotStarted: return style->standardIcon(QStyle::SP_MediaPause);
    case RowOutcome::None: break;
    }
    return {};
}

} // namespace

FileListModel::FileListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, so any valid parent gets none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    // The column count follows the header array, so it is two.
    return parent.isValid() ? 0 : int(std::size(m_headers));
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index that outlived a removal.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FileRow &entry = row(index.row());
    if (index.column() == kPathColumn) {
        switch (role) {
        case Qt::DisplayRole: return entry.path;
        case Qt::DecorationRole:
            return entry.outcome == RowOutcome::None ? QVariant() : outcomeIcon(entry.outcome);
        // Without an outcome the row shows the list's own tooltip.
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return entry.outcome == RowOutcome::None ? QVariant() : outcomeText(entry);
        default: return {};
        }
    }
    // Any other column is the choice column.
    if (role == Qt::DisplayRole)
        return choiceText(entry);
    if (role == Qt::ToolTipRole)
        return choiceToolTip(entry);
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return {};
    return m_headers[section];
}

bool FileListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                  int role)
{
    // EditRole and DisplayRole write the same slot, which headerData reads back for DisplayRole.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole)
        || section < 0 || section >= columnCount())
        return false;
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool FileListModel::removeRows(int position, int count, const QModelIndex &parent)
{
    // A range that runs past the end is refused here, though takeRows would clamp it: with 5 rows,
    // position 3 and count 3 make 6 > 5, so nothing is removed.
    if (parent.isValid() || position < 0 || count < 1 || position + count > rowCount())
        return false;
    takeRows(position, count);
    return true;
}

bool FileListModel::containsPath(const QString &path) const
{
    // A linear scan, so its cost grows with the list.
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [&](const FileRow &entry) { return entry.path == path; });
}

bool FileListModel::choiceColumnUsed() const
{
    // Goes through choiceText, so a restored row with no choices still counts, since it shows
    // "restored".
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const FileRow &entry) { return !choiceText(entry).isEmpty(); });
}

void FileListModel::appendRow(const QString &path)
{
    forgetOutcomes();
    const int position = rowCount();
    beginInsertRows({}, position, position);
    // A new row has no choices, no restored mark and no outcome.
    m_rows.push_back(FileRow{path, {}, false, RowOutcome::None, {}});
    endInsertRows();
}

std::vector<FileRow> FileListModel::takeRows(int position, int count)
{
    position = std::clamp(position, 0, rowCount());
    // With 5 rows, takeRows(3, 10) keeps position 3 and clamps count to 2, taking rows 3 and 4; a
    // count of 0 returns early and leaves outcomes shown.
    count = std::clamp(count, 0, rowCount() - position);
    if (count == 0)
        return {};
    forgetOutcomes();
    beginRemoveRows({}, position, position + count - 1);
    const auto first = m_rows.begin() + position;
    // The rows are moved out before the erase, so the caller gets them back whole and can put them
    // elsewhere with insertFileRows.
    std::vector<FileRow> taken(std::make_move_iterator(first),
                               std::make_move_iterator(first + count));
    m_rows.erase(first, first + count);
    endRemoveRows();
    return taken;
}

void FileListModel::insertFileRows(int position, std::vector<FileRow> rows)
{
    if (rows.empty())
        return;
    forgetOutcomes();
    // A position past the end appends.
    position = std::clamp(position, 0, rowCount());
    beginInsertRows({}, position, position + int(rows.size()) - 1);
    m_rows.insert(m_rows.begin() + position, std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
}

void FileListModel::exchangeRows(int a, int b)
{
    // An equal or out-of-range pair changes nothing, not even the outcome marks.
    if (a == b || a < 0 || b < 0 || a >= rowCount() || b >= rowCount())
        return;
    forgetOutcomes();
    std::swap(m_rows[std::size_t(a)], m_rows[std::size_t(b)]);
    // Two separate signals, since the rows need not be adjacent.
    rowsChanged(a, a);
    rowsChanged(b, b);
}

void FileListModel::setChoice(int position, const RowChoice &choice)
{
    forgetOutcomes();
    // position must name an existing row; it is not checked here.
    m_rows[std::size_t(position)].choice = choice;
    rowsChanged(position, position);
}

void FileListModel::setRestored(int position, bool restored)
{
    // Unlike the list changes above, this leaves outcome marks in place.
    m_rows[std::size_t(position)].restored = restored;
    rowsChanged(position, position);
}

void FileListModel::forgetRestoredMarks()
{
    // Only rows that carry a mark are touched, so unmarked rows emit nothing.
    for (int position = 0; position < rowCount(); ++position)
        if (m_rows[std::size_t(position)].restored)
            setRestored(position, false);
}

void FileListModel::setOutcome(int position, RowOutcome outcome, const QString &reason)
{
    FileRow &entry = m_rows[std::size_t(position)];
    entry.outcome = outcome;
    entry.outcomeReason = reason;
    // The flag stays set until forgetOutcomes, even when a row is later set back to None.
    m_outcomesShown = m_outcomesShown || outcome != RowOutcome::None;
    rowsChanged(position, position);
}

void FileListModel::forgetOutcomes()
{
    // Most list changes call this, so it returns at once while no outcome is shown instead of
    // signalling the whole list.
    if (!m_outcomesShown)
        return;
    m_outcomesShown = false;
    for (FileRow &entry : m_rows) {
        entry.outcome = RowOutcome::None;
        entry.outcomeReason.clear();
    }
    if (!m_rows.empty())
        rowsChanged(0, rowCount() - 1);
}

QString FileListModel::choiceText(const FileRow &row)
{
    QString text = ChoiceColumnText(row.choice);
    if (!row.restored)
        return text;
    // With choice text "X" a restored row shows "↶ X"; with none it shows "restored".
    return text.isEmpty() ? QStringLiteral("restored") : QStringLiteral("\u21b6 ") + text;
}

QString FileListModel::choiceToolTip(const FileRow &row)
{
    QString tip = ChoiceToolTip(row.choice);
    if (!row.restored)
        return tip;
    return QStringLiteral("Restored: the file is as it was before its last rotation")
           + (tip.isEmpty() ? QString() : QStringLiteral("\n") + tip);
}

QString FileListModel::outcomeText(const FileRow &row)
{
    switch (row.outcome) {
    case RowOutcome::Rotated: return QStringLiteral("Rotated");
    case RowOutcome::Failed:
        return row.outcomeReason.isEmpty() ? QStringLiteral("Not rotated")
                                           : QStringLiteral("Not rotated: ") + row.outcomeReason;
    case RowOutcome::Stopped: return QStringLiteral("Stopped: the file was left as it was");
    case RowOutcome::NotStarted: return QStringLiteral("Not started: the run was stopped");
    case RowOutcome::None: break;
    }
    return {};
}

void FileListModel::rowsChanged(int first, int last)
{
    // Spans every column, so both the path and the choice cells are redrawn.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

} // namespace orbivane
