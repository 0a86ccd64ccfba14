#include "popplerpagesource.h"

#include "thumbnaildrawer.h"

#include <QMetaObject>

#include <deque>
#include <mutex>

namespace orbivane {

// What the window's thread and the worker share: the pages still wanted, and which
// opening of a file they belong to.
struct PopplerPageSource::Shared
{
    std::mutex mutex;
    quint64 generation = 0;
    std::deque<int> wanted;
};

namespace {

class PageWorker final : public QObject
{
    Q_OBJECT
public:
    explicit PageWorker(std::shared_ptr<PopplerPageSource::Shared> shared)
        : m_shared(std::move(shared))
    {
    }

    void openDocument(const QString &path, quint64 generation)
    {
        if (generation != currentGeneration())
            return; // another file was asked for meanwhile
        m_generation = generation;
        m_open = false;
        if (const std::optional<QString> why = m_drawer.open(path)) {
            emit openFailed(generation, *why);
            return;
        }
        m_open = true;
        emit opened(generation, m_drawer.pageCount());
        drawWanted();
    }

    // Draws the wanted pages one by one, looking at the list again before each, so a
    // newer request takes over at once.
    void drawWanted()
    {
        for (;;) {
            int page = -1;
            {
                const std::lock_guard lock(m_shared->mutex);
                if (m_shared->wanted.empty() || m_shared->generation != m_generation || !m_open)
                    return; // a file still to be opened draws its pages once it is
                page = m_shared->wanted.front();
                m_shared->wanted.pop_front();
            }
            emit drawn(m_generation, page, m_drawer.draw(page));
        }
    }

signals:
    void opened(quint64 generation, int pageCount);
    void openFailed(quint64 generation, const QString &why);
    void drawn(quint64 generation, int page, const QImage &image);

private:
    quint64 currentGeneration() const
    {
        const std::lock_guard lock(m_shared->mutex);
        return m_shared->generation;
    }

    std::shared_ptr<PopplerPageSource::Shared> m_shared;
    ThumbnailDrawer m_drawer;
    bool m_open = false;
    quint64 m_generation = 0;
};

} // namespace

PopplerPageSource::PopplerPageSource(QObject *parent)
    : PageSource(parent)
    , m_shared(std::make_shared<Shared>())
{
    auto *worker = new PageWorker(m_shared);
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker's answers are for the file open now only.
    const auto current = [this](quint64 generation) {
        const std::lock_guard lock(m_shared->mutex);
        return generation == m_shared->generation;
    };
    connect(worker, &PageWorker::opened, this, [this, current](quint64 generation, int pages) {
        if (current(generation))
            emit opened(pages);
    });
    connect(worker, &PageWorker::openFailed, this,
            [this, current](quint64 generation, const QString &why) {
                if (current(generation))
                    emit openFailed(why);
            });
    connect(worker, &PageWorker::drawn, this,
            [this, current](quint64 generation, int page, const QImage &image) {
                if (current(generation))
                    emit drawn(page, image);
            });
    m_worker = worker;
    m_thread.setObjectName(QStringLiteral("PreviewPages"));
    m_thread.start(QThread::LowPriority);
}

PopplerPageSource::~PopplerPageSource()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->wanted.clear();
    }
    m_thread.quit();
    m_thread.wait();
}

void PopplerPageSource::open(const QString &path)
{
    quint64 generation = 0;
    {
        const std::lock_guard lock(m_shared->mutex);
        generation = ++m_shared->generation;
        m_shared->wanted.clear();
    }
    auto *worker = static_cast<PageWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker, path, generation] { worker->openDocument(path, generation); },
        Qt::QueuedConnection);
}

void PopplerPageSource::want(const std::vector<int> &pages)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->wanted.assign(pages.begin(), pages.end());
    }
    auto *worker = static_cast<PageWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker] { worker->drawWanted(); }, Qt::QueuedConnection);
}

} // namespace orbivane

#include "popplerpagesource.moc"
