#include "dialogs.h"

#include "apptitle.h"

namespace orbivane {

void Dialogs::show(const QString &text)
{
    message(text, MessageButtons::Ok, MessageIcon::None, applicationTitle());
}

bool Dialogs::askYesNo(const QString &text)
{
    return message(text, MessageButtons::YesNo, MessageIcon::None, applicationTitle())
           == MessageAnswer::Yes;
}

} // namespace orbivane
