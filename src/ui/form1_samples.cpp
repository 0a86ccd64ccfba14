// "Load Sample/Example Files".
#include "form1.h"

#include "samplefiles.h"

#include "core/errortrap.h"

namespace orbivane {

void Form1::loadSampleFiles()
{
    // The trap, tied to the window's dialogs, runs LoadSampleFiles on this window as its one step.
    ErrorTrap trap{dialogs(), Procedure::LoadSamples};
    trap.run(LoadSamplesStep::LoadSamples, [&] { LoadSampleFiles(*this); });
}

} // namespace orbivane
