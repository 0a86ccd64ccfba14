/*
 * Forwards every dialog request to the window's Dialogs, with one change. After filesDone(n), the
 * next message whose text starts with kDoneText goes out through messageWithNote, with the rotated
 * count as its note. The count is cleared on that use, so only one message gets the note, and
 * messages before filesDone pass through unchanged.
 */
#include "rundialogs.h"

#include "job/rotationrun.h"

namespace orbivane {

QString rotatedCountText(int rotated, const QLocale &locale)
{
    // Only exactly 1 takes the singular; 0 reads "0 files rotated.". The locale groups digits,
    // e.g. 5000 becomes "5,000" in English.
    return rotated == 1 ? QStringLiteral("1 file rotated.")
                        : QStringLiteral("%1 files rotated.").arg(locale.toString(rotated));
}

MessageAnswer RunDialogs::message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                  const QString &caption)
{
    if (m_rotated && text.startsWith(QString::fromUtf16(kDoneText))) {
        // std::exchange takes the count and clears it in one step, so a later message with the
        // same start goes out plain.
        const int rotated = *std::exchange(m_rotated, std::nullopt);
        return m_window.messageWithNote(text, rotatedCountText(rotated), buttons, icon, caption);
    }
    // Any other message, and any message while no count is pending, keeps the window's own
    // behaviour.
    return m_window.message(text, buttons, icon, caption);
}

MessageAnswer RunDialogs::messageWithNote(const QString &text, const QString &note,
                                          MessageButtons buttons, MessageIcon icon,
                                          const QString &caption)
{
    return m_window.messageWithNote(text, note, buttons, icon, caption);
}

QString RunDialogs::inputBox(const QString &prompt, const QString &caption,
                             const QString &defaultText)
{
    return m_window.inputBox(prompt, caption, defaultText);
}

QStringList RunDialogs::openFiles(const QString &title, const QString &nameFilter)
{
    return m_window.openFiles(title, nameFilter);
}

QString RunDialogs::browseForFolder(const QString &prompt, const QString &initialFolder)
{
    return m_window.browseForFolder(prompt, initialFolder);
}

std::optional<QString> RunDialogs::pagesToRotate(const QString &fileName,
                                                 std::optional<int> pageCount,
                                                 const QString &current,
                                                 const PagesProblem &problemOf)
{
    return m_window.pagesToRotate(fileName, pageCount, current, problemOf);
}

bool RunDialogs::confirmAction(const QString &text, const QString &actionText)
{
    return m_window.confirmAction(text, actionText);
}

} // namespace orbivane
