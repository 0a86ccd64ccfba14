// The worker behind PopplerPageSource: it lives in the source's thread, holds the one
// open document and draws the pages still wanted, newest request first.
#pragma once

#include "popplerpagesource.h"
#include "thumbnaildrawer.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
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

} // namespace orbivane
