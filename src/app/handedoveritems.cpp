#include "handedoveritems.h"

#include "ui/form1.h"

#include <QApplication>

namespace orbivane {

namespace {
// How often waiting items look again whether the window is free.
constexpr int kRetryMilliseconds = 200;
} // namespace

HandedOverItems::HandedOverItems(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, &HandedOverItems::addWhenFree);
}

void HandedOverItems::take(const QList<QUrl> &items)
{
    m_form.setWindowState((m_form.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
    if (!items.isEmpty())
        m_waiting.append(items);
    // Never inside the caller's event: a drop arrives on its own, too.
    QTimer::singleShot(0, this, &HandedOverItems::addWhenFree);
}

void HandedOverItems::addWhenFree()
{
    // Where the user could not drop (a message open, a folder being walked), the items
    // wait; a run's list takes drops, so it takes them too.
    const bool free = !m_adding && !QApplication::activeModalWidget()
                      && (!m_form.isBusy() || m_form.isRotating());
    if (!free) {
        if (!m_waiting.isEmpty())
            m_retry.start();
        return;
    }
    m_adding = true;
    while (!m_waiting.isEmpty())
        m_form.addItemsAsDropped(m_waiting.takeFirst());
    m_adding = false;
}

} // namespace orbivane
