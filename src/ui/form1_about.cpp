// "About Orbivane" (F1 and the row menu); the Help button keeps its own message.
#include "form1.h"

#include "abouttext.h"

#include "core/dialogs.h"

namespace orbivane {

void Form1::showAbout()
{
    dialogs().message(aboutText(thisProgramsFacts()), MessageButtons::Ok, MessageIcon::Information,
                      QString::fromUtf16(kAboutCaption));
}

} // namespace orbivane
