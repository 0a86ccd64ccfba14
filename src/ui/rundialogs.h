// The dialogs a run sees through the window: the window's own, except that the final
// "Done." of a run that went says below it how many files were rotated. The message's
// own text stays exactly as the run wrote it.
#pragma once

#include "core/dialogs.h"

#include <QLocale>

#include <optional>

namespace orbivane {

// "1 file rotated.", "5,000 files rotated." in the locale's numbers.
QString rotatedCountText(int rotated, const QLocale &locale = QLocale());

class RunDialogs final : public Dialogs
{
public:
    explicit RunDialogs(Dialogs &window)
        : m_window(window)
    {
    }

    // The run's files are done, rotated of them rotated: its "Done." carries the count.
    void filesDone(int rotated) { m_rotated = rotated; }

    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override;
    MessageAnswer messageWithNote(const QString &text, const QString &note, MessageButtons buttons,
                                  MessageIcon icon, const QString &caption) override;
    QString inputBox(const QString &prompt, const QString &caption,
                     const QString &defaultText) override;
    QStringList openFiles(const QString &title, const QString &nameFilter) override;
    QString browseForFolder(const QString &prompt, const QString &initialFolder) override;
    std::optional<QString> pagesToRotate(const QString &fileName, std::optional<int> pageCount,
                                         const QString &current,
                                         const PagesProblem &problemOf) override;
    bool confirmAction(const QString &text, const QString &actionText) override;

private:
    Dialogs &m_window;
    std::optional<int> m_rotated;
};

} // namespace orbivane
