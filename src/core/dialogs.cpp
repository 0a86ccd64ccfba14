/*
 * Gives the Dialogs helpers and default dialogs their behaviour purely through the virtual message
 * and inputBox. A scripted or real implementation that supplies those two therefore drives
 * everything here. Captions are the application title unless a caller passes one.
 */
#include "dialogs.h"

#include "apptitle.h"
#include "pagecounttext.h"

namespace orbivane {

void Dialogs::show(const QString &text)
{
    message(text, MessageButtons::Ok, MessageIcon::None, applicationTitle());
}

MessageAnswer Dialogs::messageWithNote(const QString &text, const QString &note,
                                       MessageButtons buttons, MessageIcon icon,
                                       const QString &caption)
{
    // Two CR LF pairs leave one blank line between text and note, e.g. "Done" and "3 pages" become
    // "Done\r\n\r\n3 pages".
    return message(text + QStringLiteral("\r\n\r\n") + note, buttons, icon, caption);
}

bool Dialogs::askYesNo(const QString &text)
{
    return message(text, MessageButtons::YesNo, MessageIcon::None, applicationTitle())
           == MessageAnswer::Yes;
}

bool Dialogs::confirmAction(const QString &text, const QString &actionText)
{
    Q_UNUSED(actionText);
    return message(text, MessageButtons::OkCancel, MessageIcon::Question, applicationTitle())
           == MessageAnswer::Ok;
}

std::optional<QString> Dialogs::pagesToRotate(const QString &fileName, std::optional<int> pageCount,
                                              const QString &current, const PagesProblem &problemOf)
{
    // The prompt names the file, followed by the count text in brackets when the page count is
    // known.
    const QString subject = pageCount
                                ? QStringLiteral("%1 (%2)").arg(fileName, pageCountText(*pageCount))
                                : fileName;
    // Each round offers the previous answer, so after a warning the user edits what they typed
    // instead of starting over.
    QString text = current;
    while (true) {
        text = inputBox(QStringLiteral("Pages of %1 to rotate (e.g. 1-3,7,10- or "
                                       "odd:90,even:-90):")
                            .arg(subject),
                        applicationTitle(), text);
        // An empty answer counts as cancel, because inputBox returns empty text on cancel; an
        // empty rule text can therefore never be returned.
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<QString> problem = problemOf(text);
        if (!problem)
            return text;
        message(*problem, MessageButtons::Ok, MessageIcon::Warning, applicationTitle());
    }
}

} // namespace orbivane
