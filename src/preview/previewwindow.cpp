/*
 * Builds the preview from a list view of thumbnails fed by ThumbnailModel, a status line, and a
 * DryRunQuery that asks the tool for each page's turn. follow() is the way in: a new path makes
 * the model show that file and scrolls to the top, while a changed rule alone only makes the model
 * await turns. Either way askTool starts or cancels a query, and its answer or failure sets the
 * model's turns and the status. Scrolling, relayout, resize and show call tellPagesInSight, which
 * passes the rows on screen to the model; PageDelegate paints each cell from the model's roles.
 */
#include "previewwindow.h"

#include "dryrunquery.h"
#include "popplerpagesource.h"
#include "thumbnailmodel.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace orbivane {

namespace {

// One page's cell: the thumbnail, its number and its mark below it (up to two lines).
constexpr int kCellWidth = kThumbnailSize + 40;
constexpr int kCellMargin = 4;

// Room for the thumbnail, three text lines (the page number and up to two of mark) and four
// margins: with 16-pixel lines that is 160 + 48 + 16 = 224.
int cellHeight(const QFontMetrics &metrics)
{
    return kThumbnailSize + 3 * metrics.height() + 4 * kCellMargin;
}

class PageDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every cell gets the same size, matching the grid size the window sets, which
    // setUniformItemSizes relies on.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {kCellWidth, cellHeight(option.fontMetrics)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->save();
        const QRect cell = option.rect.adjusted(kCellMargin, kCellMargin, -kCellMargin,
                                                -kCellMargin);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight().color().lighter(170));
        // A kThumbnailSize square centred across the cell's inner rectangle: that rectangle is 192
        // wide, so the square starts 16 pixels in.
        const QRect picture(cell.left() + (cell.width() - kThumbnailSize) / 2, cell.top(),
                            kThumbnailSize, kThumbnailSize);
        const QImage image = index.data(Qt::DecorationRole).value<QImage>();
        if (image.isNull()) {
            // Not drawn yet: the shape of a portrait page, blank.
            const QRect blank(picture.center().x() - kThumbnailSize * 35 / 100, picture.top(),
                              kThumbnailSize * 70 / 100, kThumbnailSize);
            painter->fillRect(blank, QColor(0xf2, 0xf2, 0xf2));
            painter->setPen(QColor(0xc8, 0xc8, 0xc8));
            painter->drawRect(blank.adjusted(0, 0, -1, -1));
        } else {
            // The aspect ratio is kept: a 160x113 landscape thumbnail stays that size and starts
            // (160 - 113) / 2 = 23 pixels down, centred in the square.
            const QSize size = image.size().scaled(picture.size(), Qt::KeepAspectRatio);
            const QRect target(picture.center().x() - size.width() / 2,
                               picture.top() + (kThumbnailSize - size.height()) / 2, size.width(),
                               size.height());
            painter->drawImage(target, image);
            painter->setPen(QColor(0x90, 0x90, 0x90));
            painter->drawRect(target.adjusted(0, 0, -1, -1));
        }
        const QFontMetrics metrics(option.font);
        QRect line(cell.left(), picture.bottom() + kCellMargin, cell.width(), metrics.height());
        painter->setPen(option.palette.text().color());
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        // The mark gets two wrapped lines under the number; red for an unjudged page takes
        // precedence over blue for a turned one, and an unturned page's mark is greyed.
        const QString mark = index.data(ThumbnailModel::MarkRole).toString();
        if (!mark.isEmpty()) {
            const QRect below(line.left(), line.bottom() + 1, line.width(), 2 * metrics.height());
            const bool unjudged = index.data(ThumbnailModel::UnjudgedRole).toBool();
            const bool turned = index.data(ThumbnailModel::TurnRole).toInt() > 0;
            painter->setPen(unjudged ? QColor(0xb0, 0x30, 0x20)
                            : turned ? QColor(0x1f, 0x5f, 0xb0)
                                     : option.palette.placeholderText().color());
            painter->drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, mark);
        }
        painter->restore();
    }
};

} // namespace

PreviewWindow::PreviewWindow(const QString &toolProgram, QWidget *parent,
                             std::unique_ptr<PageSource> source)
    : QWidget(parent, Qt::Window)
    , m_source(source ? std::move(source) : std::make_unique<PopplerPageSource>())
    , m_model(std::make_unique<ThumbnailModel>(*m_source))
    , m_query(new DryRunQuery(toolProgram, this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Preview"));
    const int rowHeight = cellHeight(fontMetrics());
    // Three columns and two rows plus room around them: 200 * 3 + 60 = 660 wide and 224 * 2 + 80 =
    // 528 high.
    resize(kCellWidth * 3 + 60, rowHeight * 2 + 80);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("PreviewStatus"));
    m_status->setWordWrap(true);
    // Plain text, so a file name or the tool's reason is never read as markup.
    m_status->setTextFormat(Qt::PlainText);
    m_pageList = new QListView(this);
    m_pageList->setObjectName(QStringLiteral("PreviewPages"));
    m_pageList->setAccessibleName(QStringLiteral("Pages as the run will leave them"));
    m_pageList->setViewMode(QListView::IconMode);
    m_pageList->setMovement(QListView::Static);
    m_pageList->setResizeMode(QListView::Adjust);
    m_pageList->setUniformItemSizes(true);
    // The grid matches the delegate's sizeHint, so cells neither overlap nor leave gaps.
    m_pageList->setGridSize({kCellWidth, rowHeight});
    // Long files are laid out a batch at a time, between the window's other events.
    m_pageList->setLayoutMode(QListView::Batched);
    m_pageList->setBatchSize(200);
    m_pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pageList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pageList->setItemDelegate(new PageDelegate(m_pageList));
    m_pageList->setModel(m_model.get());
    // Esc closes it, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_pageList, 1);

    // Scrolled, or laid out further (a long file is laid out in batches).
    connect(m_pageList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { tellPagesInSight(); });
    connect(m_pageList->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { tellPagesInSight(); });
    // Once the page count is known the rows in sight can be told, so the first pages drawn are the
    // ones on screen.
    connect(m_model.get(), &ThumbnailModel::fileOpened, this, [this] {
        showStatus();
        tellPagesInSight();
    });
    connect(m_model.get(), &ThumbnailModel::fileFailed, this, [this] { showStatus(); });
    connect(m_query, &DryRunQuery::answered, this, [this](const DryRunResult &result) {
        // Clearing the tool state lets the status fall back to "as the run will leave them".
        m_toolState.clear();
        m_model->setTurns(result);
        showStatus();
    });
    connect(m_query, &DryRunQuery::failed, this, [this](const QString &why) {
        m_toolState = QStringLiteral("what the run would do is not known: %1").arg(why);
        m_model->setTurnsUnknown();
        showStatus();
    });
    showStatus();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::follow(const PreviewSubject &subject)
{
    // An equal subject changes nothing, so reselecting a row with the same choices does not
    // restart the tool.
    if (subject == m_subject)
        return;
    // Compared before m_subject is overwritten below.
    const bool otherFile = subject.path != m_subject.path;
    m_subject = subject;
    // With no path, the rule is not looked at: the tool is stopped and the model emptied.
    if (subject.path.isEmpty()) {
        m_query->cancel();
        m_toolState.clear();
        m_model->clear();
        showStatus();
        return;
    }
    if (otherFile) {
        m_model->showFile(subject.path);
        m_pageList->scrollToTop();
    } else {
        // Same file with a changed rule or reason: its pages stay, and only their turns are asked
        // for again.
        m_model->awaitTurns();
    }
    // Run before showStatus, so the status already shows the state askTool has just set.
    askTool();
    showStatus();
}

void PreviewWindow::askTool()
{
    // A running query is cancelled, and a cancelled query never answers, so its result cannot
    // overwrite this state.
    if (m_subject.rule.isEmpty()) {
        m_query->cancel();
        m_toolState = QStringLiteral("the run would not rotate it: %1").arg(m_subject.why);
        m_model->setTurnsUnknown();
        return;
    }
    m_toolState = QStringLiteral("judging\u2026");
    // start ends any query still running without an answer, so only the newest rule's answer
    // reaches the model.
    m_query->start(m_subject.path, m_subject.rule);
}

QString PreviewWindow::statusText() const
{
    return m_status->text();
}

void PreviewWindow::showStatus()
{
    if (m_subject.path.isEmpty()) {
        setWindowTitle(QStringLiteral("Preview"));
        m_status->setText(QStringLiteral("No file is selected in the list."));
        return;
    }
    const QString name = QFileInfo(m_subject.path).fileName();
    setWindowTitle(QStringLiteral("Preview - %1").arg(name));
    QStringList parts{name};
    // Parts are joined with a dash, e.g. "a.pdf — 12 pages — judging…"; a problem opening the file
    // takes the place of the page count.
    if (!m_model->openProblem().isEmpty())
        parts.append(QStringLiteral("cannot be shown: %1").arg(m_model->openProblem()));
    else if (m_model->pageCountKnown())
        parts.append(m_model->rowCount() == 1
                         ? QStringLiteral("1 page")
                         : QStringLiteral("%1 pages").arg(m_model->rowCount()));
    if (!m_toolState.isEmpty())
        parts.append(m_toolState);
    else if (m_model->pageCountKnown())
        parts.append(QStringLiteral("as the run will leave them"));
    m_status->setText(parts.join(QStringLiteral(" \u2014 ")));
}

void PreviewWindow::tellPagesInSight()
{
    const int pages = m_model->rowCount();
    if (pages == 0)
        return;
    const QRect sight = m_pageList->viewport()->rect();
    // One pixel in from the corner, so the point lies inside the viewport.
    const QModelIndex first = m_pageList->indexAt(sight.topLeft() + QPoint(1, 1));
    if (!first.isValid())
        return; // not laid out yet: the model draws the first pages meanwhile
    // The bottom row may end short of the right edge: look leftwards along it, and
    // below the last page everything in sight runs to the end.
    QModelIndex last;
    // Steps left half a cell at a time along the bottom line, so each column is tried: a viewport
    // 640 wide tries x = 638, 538, 438 and so on down to 38.
    for (int x = sight.right() - 1; x > 0 && !last.isValid(); x -= kCellWidth / 2)
        last = m_pageList->indexAt(QPoint(x, sight.bottom() - 1));
    const int firstPage = first.row();
    // No cell along the bottom line means the last page ends above it, so every page from the
    // first on is in sight.
    const int lastPage = last.isValid() ? last.row() : pages - 1;
    // The max keeps the range from ever running backwards.
    m_model->setPagesInSight(firstPage, std::max(firstPage, lastPage));
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once shown, the view may be laid out, so the rows in sight can be found.
    tellPagesInSight();
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimized, the window system hides it: it keeps its file for when it comes back.
    if (!event->spontaneous())
        follow({});
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width changes how many columns fit, and so which pages are in sight.
    tellPagesInSight();
}

} // namespace orbivane
