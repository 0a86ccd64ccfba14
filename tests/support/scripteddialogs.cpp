/*
 * Stands in for every dialog during tests. Each call appends a ShownDialog to shown and answers
 * from the front of its own queue, or from a fallback when that queue is empty, so answers are
 * consumed in the order the dialogs appear. The pages dialog also records the page count and check
 * it was given, and refuses to hand back text that check rejects. messageTexts, last and
 * reportedSteps read the record back for assertions.
 */
#include "scripteddialogs.h"

#include <stdexcept>

namespace orbivane::testing {

namespace {
// Pops and returns the front entry, or returns fallback and leaves the queue untouched when it is
// empty.
template<class T>
T takeOr(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

MessageAnswer ScriptedDialogs::message(const QString &text, MessageButtons buttons,
                                       MessageIcon icon, const QString &caption)
{
    shown.push_back({ShownDialog::Kind::Message, text, caption, icon, buttons, {}});
    // With nothing queued, a box showing only OK is answered Ok and any other set of buttons
    // Cancel.
    const MessageAnswer fallback = buttons == MessageButtons::Ok ? MessageAnswer::Ok
                                                                 : MessageAnswer::Cancel;
    return takeOr(messageAnswers, fallback);
}

MessageAnswer ScriptedDialogs::messageWithNote(const QString &text, const QString &note,
                                               MessageButtons buttons, MessageIcon icon,
                                               const QString &caption)
{
    // Only the note is stored here; the delegated call records the dialog, so its shown entry
    // looks exactly like a plain message.
    notes << note;
    return message(text, buttons, icon, caption);
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &caption,
                                  const QString &defaultText)
{
    // Recorded with no icon and OK/Cancel buttons, its default text in defaultText; an empty queue
    // answers the empty string.
    shown.push_back({ShownDialog::Kind::InputBox, prompt, caption, MessageIcon::None,
                     MessageButtons::OkCancel, defaultText});
    return takeOr(inputAnswers, QString());
}

QStringList ScriptedDialogs::openFiles(const QString &title, const QString &nameFilter)
{
    // No caption is recorded, and the name filter goes into defaultText.
    shown.push_back({ShownDialog::Kind::OpenFiles,
                     title,
                     {},
                     MessageIcon::None,
                     MessageButtons::OkCancel,
                     nameFilter});
    return takeOr(openFilesAnswers, QStringList());
}

QString ScriptedDialogs::browseForFolder(const QString &prompt, const QString &initialFolder)
{
    // The initial folder goes into defaultText; an empty queue answers the empty string.
    shown.push_back({ShownDialog::Kind::BrowseForFolder,
                     prompt,
                     {},
                     MessageIcon::None,
                     MessageButtons::OkCancel,
                     initialFolder});
    return takeOr(folderAnswers, QString());
}

std::optional<QString> ScriptedDialogs::pagesToRotate(const QString &fileName,
                                                      std::optional<int> pageCount,
                                                      const QString &current,
                                                      const PagesProblem &problemOf)
{
    // Recorded before any answer is taken, so a cancelled dialog is counted too.
    pagesCounts.push_back(pageCount);
    lastPagesCheck = problemOf;
    shown.push_back({ShownDialog::Kind::PagesToRotate,
                     fileName,
                     {},
                     MessageIcon::None,
                     MessageButtons::OkCancel,
                     current});
    // An empty queue and a queued nullopt both mean cancel; the nullopt is popped so that the next
    // answer lines up with the next dialog.
    if (pagesAnswers.empty() || !pagesAnswers.front()) {
        if (!pagesAnswers.empty())
            pagesAnswers.pop_front();
        return std::nullopt; // cancelled
    }
    const QString answer = *pagesAnswers.front();
    pagesAnswers.pop_front();
    // The answer is already popped when this throws; the logic_error fails the test that prepared
    // a text the real dialog would refuse.
    if (problemOf(answer))
        throw std::logic_error("the pages dialog never returns a text its check refuses");
    return answer;
}

// Includes messages shown through messageWithNote, which are recorded as Message too.
QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownDialog &dialog : shown)
        if (dialog.kind == ShownDialog::Kind::Message)
            texts << dialog.text;
    return texts;
}

const ShownDialog &ScriptedDialogs::last() const
{
    // Throwing keeps back() from being called on an empty vector.
    if (shown.empty())
        throw std::logic_error("no dialog was shown");
    return shown.back();
}

std::vector<int> ScriptedDialogs::reportedSteps() const
{
    std::vector<int> steps;
    for (const ShownDialog &dialog : shown) {
        if (dialog.caption != QLatin1String("Application Error"))
            continue;
        const QString line = dialog.text.section(QStringLiteral("at line "), 1);
        steps.push_back(line.section(u'\r', 0, 0).toInt());
    }
    return steps;
}

} // namespace orbivane::testing
