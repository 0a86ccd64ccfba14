// The preview window: the pages of the file in the list's selected row, each drawn as
// the run will leave it with the choices in force, marked with what the run does to it.
// It follows whatever follow() is given (the window hands it the selected row each time
// the row or a choice changes); a long file shows its first pages at once and the rest
// as they are drawn, away from the window's thread.
#pragma once

#include "pagesource.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QListView;

namespace orbivane {

class DryRunQuery;
class ThumbnailModel;

// What to preview: a file and the rule (the tool's -r) the run would use on it.
struct PreviewSubject
{
    QString path; // empty: no row selected
    QString rule; // empty: no rule can be made (why says why)
    QString why;

    friend bool operator==(const PreviewSubject &, const PreviewSubject &) = default;
};

class PreviewWindow final : public QWidget
{
    Q_OBJECT
public:
    // Pages come from source (poppler's, when none is given); each page's turn from the
    // console tool at toolProgram.
    PreviewWindow(const QString &toolProgram, QWidget *parent = nullptr,
                  std::unique_ptr<PageSource> source = nullptr);
    ~PreviewWindow() override;

    void follow(const PreviewSubject &subject);
    const PreviewSubject &subject() const { return m_subject; }

    ThumbnailModel &model() const { return *m_model; }
    QListView *pageList() const { return m_pageList; }
    // The line above the pages: the file, and what the tool says or is doing.
    QString statusText() const;

protected:
    void showEvent(QShowEvent *event) override;
    // Closed, it lets go of the file: no tool runs and no page is kept.
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void askTool();
    void tellPagesInSight();
    void showStatus();

    std::unique_ptr<PageSource> m_source;
    std::unique_ptr<ThumbnailModel> m_model;
    DryRunQuery *m_query = nullptr;
    PreviewSubject m_subject;
    QString m_toolState; // "judging…", the tool's problem, or empty
    QLabel *m_status = nullptr;
    QListView *m_pageList = nullptr;
};

} // namespace orbivane
