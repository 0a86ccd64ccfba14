// A dialogs implementation for tests: records every dialog shown, with its exact
// text, caption, icon and buttons, and answers from prepared queues (OK, cancel or
// the empty answer when nothing was prepared).
#pragma once

#include "core/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace orbivane::testing {

struct ShownDialog
{
    enum class Kind { Message, InputBox, OpenFiles, BrowseForFolder, PagesToRotate };
    Kind kind;
    QString text; // message text, prompt or title
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString defaultText; // input box default, browser initial folder, open-files filter
};

class ScriptedDialogs final : public Dialogs
{
public:
    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override;
    // Shown as the message text alone; the note goes to notes.
    MessageAnswer messageWithNote(const QString &text, const QString &note, MessageButtons buttons,
                                  MessageIcon icon, const QString &caption) override;
    QString inputBox(const QString &prompt, const QString &caption,
                     const QString &defaultText) override;
    QStringList openFiles(const QString &title, const QString &nameFilter) override;
    QString browseForFolder(const QString &prompt, const QString &initialFolder) override;
    // Answers from pagesAnswers (nothing: cancel); an answer the check refuses fails
    // the test, since the real dialog never returns one.
    std::optional<QString> pagesToRotate(const QString &fileName, std::optional<int> pageCount,
                                         const QString &current,
                                         const PagesProblem &problemOf) override;

    std::deque<MessageAnswer> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<QStringList> openFilesAnswers;
    std::deque<QString> folderAnswers;
    std::deque<std::optional<QString>> pagesAnswers;
    // The page count each pages dialog was given, in order, and the check of the last.
    std::vector<std::optional<int>> pagesCounts;
    PagesProblem lastPagesCheck;

    std::vector<ShownDialog> shown;
    // The notes set apart below message texts, in order.
    QStringList notes;

    // Texts of the message boxes shown, in order.
    QStringList messageTexts() const;
    // The step numbers ("at line N") of the error reports shown, in order.
    std::vector<int> reportedSteps() const;
    // The last dialog shown; fails the calling test when none was.
    const ShownDialog &last() const;
};

} // namespace orbivane::testing
