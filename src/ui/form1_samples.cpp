// "Load Sample/Example Files".
#include "form1.h"

#include "samplefiles.h"

#include "core/errortrap.h"

namespace orbivane {

void Form1::PushButton3_Click()
{
    ErrorTrap trap{dialogs(), procedureLocation(QStringLiteral("Form1"),
                                                QStringLiteral("PushButton3_Click"))};
    trap.run(100, [&] { LoadSampleFiles(*this); });
}

} // namespace orbivane
