// What the instance channel does the same on every platform: holding hand-overs until
// the window is there to take them.
#include "instancechannel.h"

namespace orbivane {

void InstanceChannel::startDelivering()
{
    m_delivering = true;
    while (!m_held.isEmpty())
        emit itemsArrived(m_held.takeFirst());
}

void InstanceChannel::arrive(const QList<QUrl> &items)
{
    if (m_delivering)
        emit itemsArrived(items);
    else
        m_held.append(items);
}

} // namespace orbivane
