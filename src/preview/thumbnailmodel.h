// The pages of one file as thumbnails, each drawn as the run will leave it: the page as
// it is now, turned by what the console tool says the run adds to it. Until the tool
// has answered, pages show as they are with a "judging…" mark.
//
// Only a window of pages around those in sight is kept drawn: what leaves the window is
// dropped and drawn again when it comes back, so a file of any length holds at most
// cacheLimit thumbnails.
#pragma once

#include "dryrunresult.h"

#include <QAbstractListModel>
#include <QImage>

#include <map>
#include <optional>

namespace orbivane {

class PageSource;

// The pages kept drawn on each side of those in sight.
inline constexpr int kPagesAroundSight = 12;
// The most thumbnails kept at once, however many are in sight.
inline constexpr int kDefaultThumbnailLimit = 96;

class ThumbnailModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // The mark under a page: "judging…", "will be turned 90°", "cannot be judged".
        MarkRole = Qt::UserRole,
        // The clockwise turn the run adds to the page; -1 until the tool has said.
        TurnRole,
        // True for a page the tool could not judge.
        UnjudgedRole,
    };

    explicit ThumbnailModel(PageSource &source, int thumbnailLimit = kDefaultThumbnailLimit,
                            QObject *parent = nullptr);

    // Shows the pages of path as they are, judging; the first pages are drawn at once.
    void showFile(const QString &path);
    // Nothing shown.
    void clear();
    // The run's turns are asked again (another rule): pages keep their drawings.
    void awaitTurns();
    // What the tool says the run does to each page.
    void setTurns(const DryRunResult &result);
    // The tool could not say: pages show as they are, without a mark.
    void setTurnsUnknown();

    // Pages first to last (0-based) are in sight: those around them are drawn, others
    // dropped.
    void setPagesInSight(int first, int last);

    int thumbnailsHeld() const { return int(m_drawn.size()); }
    bool pageCountKnown() const { return m_pageCount >= 0; }
    const QString &openProblem() const { return m_openProblem; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    // The file's pages are known (count), or it cannot be shown (why).
    void fileOpened(int pageCount);
    void fileFailed(const QString &why);

private:
    enum class Turns { Judging, Known, Unknown };
    struct Thumbnail
    {
        QImage asItIs;
        QImage afterRun; // asItIs turned by the page's turn
    };

    void pagesOpened(int pageCount);
    void pageDrawn(int page, const QImage &image);
    int turnOf(int page) const; // -1 while unknown
    QImage afterRun(int page, const QImage &asItIs) const;
    void keepWindow();
    void askForMissing();
    void refreshAll();

    PageSource &m_source;
    int m_thumbnailLimit;
    int m_pageCount = -1; // unknown until the file is open
    QString m_openProblem;
    Turns m_turns = Turns::Judging;
    DryRunResult m_result;
    int m_firstInSight = 0;
    int m_lastInSight = -1;
    std::map<int, Thumbnail> m_drawn;
};

// The mark for a page with this turn; judged false: the page could not be judged.
QString turnMark(int turn, bool judged);

} // namespace orbivane
