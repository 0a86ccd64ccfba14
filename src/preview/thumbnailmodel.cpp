/*
 * Keeps a Qt list model with one row per page of the shown file, whose decoration is a thumbnail
 * from the PageSource turned by the dry-run result. showFile resets the state and opens the file.
 * The source's opened signal sets the page count and asks for the pages in the window, and its
 * drawn signal stores each image beside its turned copy. setPagesInSight moves the window,
 * dropping drawings outside it before asking for the missing ones. keptPages sets that window for
 * dropping, asking and accepting alike, so the three agree, and each turn setter recomputes every
 * held turned copy.
 */
#include "thumbnailmodel.h"

#include "pagesource.h"

#include <QTransform>

#include <algorithm>

namespace orbivane {

namespace {

// Pages drawn as soon as a file is open, before the view says what is in sight.
constexpr int kFirstPages = 12;

// The pages kept drawn: those in sight and some on each side, never more than the limit.
std::pair<int, int> keptPages(int first, int last, int pageCount, int limit)
{
    // With room to spare the window is simply widened: pages 10 to 20 in sight of 100 with limit
    // 96 give low 0 and high 32, which is 33 pages.
    int low = std::max(0, first - kPagesAroundSight);
    int high = std::min(pageCount - 1, last + kPagesAroundSight);
    // Over the limit, the in-sight pages are kept and the spare room is split around them. With
    // limit 20, pages 10 to 19 in sight and 100 pages, spare is 10, low 5 and high 24. With fewer
    // than one page of spare room, only the first limit pages in sight are kept. With pageCount 0,
    // high is -1 and the range is empty.
    if (high - low + 1 > limit) {
        const int spare = std::max(0, limit - (last - first + 1));
        low = std::max(0, first - spare / 2);
        high = std::min(pageCount - 1, low + limit - 1);
    }
    return {low, high};
}

} // namespace

// judged false wins over any turn. Only 90, 180 and 270 get a mark; 0 and -1 give an empty string,
// which the tooltip reads as no mark.
QString turnMark(int turn, bool judged)
{
    if (!judged)
        return QStringLiteral("cannot be judged");
    switch (turn) {
    case 90: return QStringLiteral("will be turned 90\u00b0");
    case 180: return QStringLiteral("will be turned 180\u00b0");
    case 270: return QStringLiteral("will be turned 90\u00b0 counterclockwise");
    default: return {};
    }
}

// The limit is raised to at least 1, so a window always holds a page. A failed open leaves
// m_pageCount at -1 and keeps the reason for openProblem.
ThumbnailModel::ThumbnailModel(PageSource &source, int thumbnailLimit, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
    , m_thumbnailLimit(std::max(1, thumbnailLimit))
{
    connect(&m_source, &PageSource::opened, this, &ThumbnailModel::pagesOpened);
    connect(&m_source, &PageSource::openFailed, this, [this](const QString &why) {
        m_openProblem = why;
        emit fileFailed(why);
    });
    connect(&m_source, &PageSource::drawn, this, &ThumbnailModel::pageDrawn);
}

void ThumbnailModel::showFile(const QString &path)
{
    // The reset wraps every change, so views drop all rows, and m_pageCount -1 keeps rowCount at 0
    // until the source reports the count.
    beginResetModel();
    m_pageCount = -1;
    m_openProblem.clear();
    m_turns = Turns::Judging;
    m_result = {};
    m_drawn.clear();
    m_firstInSight = 0;
    // A default window of the first kFirstPages pages, so pagesOpened asks for pages 0 to 11, then
    // 12 to 23, before the view has reported anything.
    m_lastInSight = kFirstPages - 1;
    endResetModel();
    m_source.open(path);
}

void ThumbnailModel::clear()
{
    beginResetModel();
    m_pageCount = -1;
    m_openProblem.clear();
    m_turns = Turns::Judging;
    m_result = {};
    m_drawn.clear();
    endResetModel();
    // Nothing more is drawn for the file that was shown.
    m_source.want({});
}

void ThumbnailModel::awaitTurns()
{
    // Drawings are kept. With Judging, turnOf gives -1, so refreshAll sets each turned copy back
    // to the page as it is.
    m_turns = Turns::Judging;
    m_result = {};
    refreshAll();
}

void ThumbnailModel::setTurns(const DryRunResult &result)
{
    m_turns = Turns::Known;
    m_result = result;
    refreshAll();
}

void ThumbnailModel::setTurnsUnknown()
{
    m_turns = Turns::Unknown;
    m_result = {};
    refreshAll();
}

void ThumbnailModel::refreshAll()
{
    // Each turned copy is rebuilt from the untouched asItIs, so changing the turns again never
    // turns a page twice.
    for (auto &[page, thumbnail] : m_drawn)
        thumbnail.afterRun = afterRun(page, thumbnail.asItIs);
    // Guarded because an empty model has no index(0). With no roles given, the mark, tooltip and
    // decoration of every row are refreshed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void ThumbnailModel::pagesOpened(int pageCount)
{
    beginResetModel();
    // A negative count is shown as an empty file. fileOpened follows the reset, so listeners
    // already see the rows.
    m_pageCount = std::max(0, pageCount);
    m_drawn.clear();
    endResetModel();
    emit fileOpened(m_pageCount);
    askForMissing();
}

void ThumbnailModel::setPagesInSight(int first, int last)
{
    // A negative first becomes 0, and a last below first becomes first, so at least one page is in
    // sight. Dropping comes before asking, so the request holds only pages that are not held.
    m_firstInSight = std::max(0, first);
    m_lastInSight = std::max(m_firstInSight, last);
    keepWindow();
    askForMissing();
}

void ThumbnailModel::keepWindow()
{
    // While the count is unknown, a count of 0 gives an empty window, which drops every held
    // drawing.
    const auto [low, high] = keptPages(m_firstInSight, m_lastInSight, std::max(0, m_pageCount),
                                       m_thumbnailLimit);
    for (auto it = m_drawn.begin(); it != m_drawn.end();) {
        if (it->first < low || it->first > high) {
            const int page = it->first;
            it = m_drawn.erase(it);
            // Only the decoration of that row changed; the view shows the page without an image
            // until it is drawn again.
            emit dataChanged(index(page), index(page), {Qt::DecorationRole});
        } else {
            ++it;
        }
    }
}

void ThumbnailModel::askForMissing()
{
    // Nothing can be asked before the file is open or for a file without pages.
    if (m_pageCount <= 0)
        return;
    const auto kept = keptPages(m_firstInSight, m_lastInSight, m_pageCount, m_thumbnailLimit);
    const int low = kept.first;
    const int high = kept.second;
    // In sight first, then the pages below them (where scrolling usually goes), then
    // those above.
    std::vector<int> wanted;
    const auto add = [&](int page) {
        if (page >= low && page <= high && !m_drawn.contains(page))
            wanted.push_back(page);
    };
    // With pages 10 to 19 in sight and window 0 to 31, the order is 10 to 19, then 20 to 31, then
    // 9 down to 0. add skips held pages and in-sight pages beyond the window.
    for (int page = m_firstInSight; page <= m_lastInSight; ++page)
        add(page);
    for (int page = m_lastInSight + 1; page <= high; ++page)
        add(page);
    for (int page = m_firstInSight - 1; page >= low; --page)
        add(page);
    m_source.want(wanted);
}

void ThumbnailModel::pageDrawn(int page, const QImage &image)
{
    // While the count is unknown (-1), every page fails this test, so drawings for an earlier file
    // are ignored.
    if (page < 0 || page >= m_pageCount)
        return;
    const auto [low, high] = keptPages(m_firstInSight, m_lastInSight, m_pageCount,
                                       m_thumbnailLimit);
    if (page < low || page > high)
        return; // drawn for a view that has moved on
    // The turned copy is made now with the current turns, and a second drawing of the same page
    // replaces the first.
    m_drawn[page] = {image, afterRun(page, image)};
    emit dataChanged(index(page), index(page), {Qt::DecorationRole});
}

int ThumbnailModel::turnOf(int page) const
{
    if (m_turns != Turns::Known)
        return -1;
    // Rows count from 0 and the tool's pages from 1.
    const std::optional<PageTurn> turn = turnOfPage(m_result, page + 1);
    return turn ? turn->turn : 0; // a page the tool does not name is left as it is
}

QImage ThumbnailModel::afterRun(int page, const QImage &asItIs) const
{
    const int turn = turnOf(page);
    // A page with turn 0 or -1, or a null image, is returned as it is, without a transform.
    if (turn <= 0 || asItIs.isNull())
        return asItIs;
    // Qt's y axis points down, so a positive angle turns clockwise, as the run does.
    return asItIs.transformed(QTransform().rotate(turn));
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(0, m_pageCount);
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int page = index.row();
    // named stays empty unless the turns are known and the tool named this page. An unnamed page
    // counts as judged, so only an explicit judged false marks a page unjudged.
    const std::optional<PageTurn> named = m_turns == Turns::Known ? turnOfPage(m_result, page + 1)
                                                                  : std::nullopt;
    const bool judged = !named || named->judged;
    const auto mark = [&]() -> QString {
        switch (m_turns) {
        case Turns::Judging: return QStringLiteral("judging\u2026");
        // Known with turn 0 and judged gives an empty mark, like Unknown, so the tooltip shows
        // only "Page N".
        case Turns::Known: return turnMark(turnOf(page), judged);
        case Turns::Unknown: break;
        }
        return {};
    };
    switch (role) {
    case Qt::DisplayRole: return QStringLiteral("Page %1").arg(page + 1);
    case Qt::DecorationRole: {
        const auto found = m_drawn.find(page);
        return found == m_drawn.end() ? QVariant() : QVariant(found->second.afterRun);
    }
    case Qt::ToolTipRole: {
        const QString text = mark();
        // For example "Page 3: will be turned 90°", or just "Page 3" when there is no mark.
        return text.isEmpty() ? QStringLiteral("Page %1").arg(page + 1)
                              : QStringLiteral("Page %1: %2").arg(page + 1).arg(text);
    }
    case MarkRole: return mark();
    // -1 while the turns are judging or unknown.
    case TurnRole: return turnOf(page);
    case UnjudgedRole: return !judged;
    default: return {};
    }
}

} // namespace orbivane
