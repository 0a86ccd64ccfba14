// The file list as data: one typed row per file (its path, its own choices, whether
// "Restore original" gave it back, what the last run did with it), shown by
// FileListView in two columns: the path, and a narrow one for the row's own choices.
// The window changes rows only through here, so every view of them stays in step.
#pragma once

#include "job/rowchoice.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace orbivane {

// What the last run did with a row's file; None until a run reached it.
enum class RowOutcome { None, Rotated, Failed, Stopped, NotStarted };

struct FileRow
{
    QString path;
    RowChoice choice;
    // True once "Restore original" gave the file back (until the next run).
    bool restored = false;
    RowOutcome outcome = RowOutcome::None;
    // Why the file failed, for the row's tooltip.
    QString outcomeReason;
};

// The columns.
inline constexpr int kPathColumn = 0;
inline constexpr int kChoiceColumn = 1;

class FileListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FileListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Takes the rows out for good, as removing them does.
    bool removeRows(int position, int count, const QModelIndex &parent = {}) override;

    const FileRow &row(int position) const { return m_rows[std::size_t(position)]; }
    bool containsPath(const QString &path) const;
    // True while some row has something to show in the narrow column.
    bool choiceColumnUsed() const;

    // Changes of the list; each lets go of the last run's outcome marks.
    void appendRow(const QString &path);
    std::vector<FileRow> takeRows(int position, int count);
    void insertFileRows(int position, std::vector<FileRow> rows);
    // Two rows exchange their paths, their own choices and their marks.
    void exchangeRows(int a, int b);
    void setChoice(int position, const RowChoice &choice);

    void setRestored(int position, bool restored);
    void forgetRestoredMarks();
    void setOutcome(int position, RowOutcome outcome, const QString &reason = {});
    void forgetOutcomes();

    // The narrow column's text and tooltip for a row, and its outcome's words.
    static QString choiceText(const FileRow &row);
    static QString choiceToolTip(const FileRow &row);
    static QString outcomeText(const FileRow &row);

private:
    void rowsChanged(int first, int last);

    std::vector<FileRow> m_rows;
    QString m_headers[2];
    bool m_outcomesShown = false;
};

} // namespace orbivane
