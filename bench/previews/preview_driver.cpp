// The preview of a long file, scrolled from its first page to its last as a user
// flicks through it, with the window's event loop watched for stalls and the
// process's memory sampled. bench/previews runs it in three ways on one file:
//
//   window      the preview as built: pages drawn in a worker thread, a bounded window
//               of thumbnails kept around those in sight;
//   gui-thread  the same window with every page drawn on the window's own thread, the
//               peer for stalls;
//   keep-all    every page drawn (in the worker) and every thumbnail kept, the peer
//               for memory.
//
// It prints one line of name=value pairs.
#include "preview/dryrunquery.h"
#include "preview/popplerpagesource.h"
#include "preview/previewwindow.h"
#include "preview/thumbnaildrawer.h"
#include "preview/thumbnailmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orbivane;

namespace {

// Pages drawn on whichever thread asks for them: the window's own.
class DrawnHere final : public PageSource
{
public:
    void open(const QString &path) override
    {
        const std::optional<QString> why = m_drawer.open(path);
        QTimer::singleShot(0, this, [this, why] {
            if (why)
                emit openFailed(*why);
            else
                emit opened(m_drawer.pageCount());
        });
    }
    void want(const std::vector<int> &pages) override
    {
        for (const int page : pages)
            emit drawn(page, m_drawer.draw(page));
    }

private:
    ThumbnailDrawer m_drawer;
};

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Watches the event loop: a timer due every 5 ms that runs late shows a stall.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const double gap = double(now - m_last) / 1e6;
            m_last = now;
            if (gap - 5.0 > m_longest) {
                m_longest = gap - 5.0;
                m_longestAt = double(now) / 1e9;
            }
            if (gap - 5.0 > 100.0)
                ++m_over100;
            if (++m_ticks % 20 == 0)
                m_peakRss = std::max(m_peakRss, residentMegabytes());
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    double longest() const { return m_longest; }
    // When the longest stall ended, in seconds from the start.
    double longestAt() const { return m_longestAt; }
    int over100() const { return m_over100; }
    double peakRss() const { return std::max(m_peakRss, residentMegabytes()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_ticks = 0;
    double m_longest = 0;
    double m_longestAt = 0;
    int m_over100 = 0;
    double m_peakRss = 0;
};

int scrollThrough(const QString &mode, const QString &file, const QString &tool)
{
    std::unique_ptr<PageSource> source;
    if (mode == QLatin1String("gui-thread"))
        source = std::make_unique<DrawnHere>();
    PreviewWindow window(tool, nullptr, std::move(source));
    window.resize(700, 560);
    window.show();
    const double baseRss = residentMegabytes();
    StallWatch watch;
    QElapsedTimer clock;
    clock.start();
    int mostHeld = 0;
    window.follow({file, QStringLiteral("all:90"), {}});

    // One row of thumbnails further down every 50 ms, then wait for the last ones.
    QScrollBar *bar = window.pageList()->verticalScrollBar();
    QTimer flick;
    flick.setInterval(50);
    int settled = 0;
    int pageCount = 0;
    QObject::connect(&flick, &QTimer::timeout, [&] {
        mostHeld = std::max(mostHeld, window.model().thumbnailsHeld());
        if (window.model().rowCount() == 0)
            return;
        if (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + window.pageList()->gridSize().height());
            return;
        }
        const QModelIndex last = window.model().index(window.model().rowCount() - 1);
        pageCount = window.model().rowCount();
        // exit(), not quit(): quit() closes the window, which lets go of its pages.
        if (!window.model().data(last, Qt::DecorationRole).isNull() && ++settled > 4)
            QApplication::exit(0);
    });
    flick.start();
    QApplication::exec();
    std::printf("mode=%s pages=%d seconds=%.2f base_rss_mb=%.1f peak_rss_mb=%.1f "
                "growth_mb=%.1f thumbnails_held_max=%d stall_max_ms=%.1f stall_max_at_s=%.2f "
                "stalls_over_100ms=%d\n",
                qPrintable(mode), pageCount, clock.elapsed() / 1000.0, baseRss, watch.peakRss(),
                watch.peakRss() - baseRss, mostHeld, watch.longest(), watch.longestAt(),
                watch.over100());
    return 0;
}

int keepAll(const QString &file)
{
    PopplerPageSource source;
    std::vector<QImage> pages;
    const double baseRss = residentMegabytes();
    StallWatch watch;
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    QObject::connect(&source, &PageSource::opened, [&](int pageCount) {
        count = pageCount;
        pages.resize(std::size_t(pageCount));
        std::vector<int> all(static_cast<std::size_t>(pageCount));
        for (int i = 0; i < pageCount; ++i)
            all[std::size_t(i)] = i;
        source.want(all);
    });
    int drawn = 0;
    QObject::connect(&source, &PageSource::drawn, [&](int page, const QImage &image) {
        pages[std::size_t(page)] = image;
        if (++drawn == count)
            QApplication::exit(0);
    });
    source.open(file);
    QApplication::exec();
    std::printf("mode=keep-all pages=%d seconds=%.2f base_rss_mb=%.1f peak_rss_mb=%.1f "
                "growth_mb=%.1f thumbnails_held_max=%d stall_max_ms=%.1f stall_max_at_s=%.2f "
                "stalls_over_100ms=%d\n",
                count, clock.elapsed() / 1000.0, baseRss, watch.peakRss(),
                watch.peakRss() - baseRss, drawn, watch.longest(), watch.longestAt(),
                watch.over100());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_previews window|gui-thread|keep-all FILE.pdf "
                             "PROGRAM_FOLDER\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("keep-all"))
        return keepAll(file);
    return scrollThrough(mode, file, consoleToolProgram(QString::fromLocal8Bit(argv[3])));
}
