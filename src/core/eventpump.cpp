/*
 * Runs the pending events of the Qt application; without an application object it does nothing.
 */
#include "eventpump.h"

#include <QCoreApplication>

namespace orbivane {

void PumpEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace orbivane
