// Everything the user sees as a dialog goes through this interface: message boxes,
// the input box, the open-files dialog and the folder browser. The window gets one
// in its constructor; tests hand it a scripted one that records every text, caption,
// icon and button set and plays back prepared answers.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orbivane {

enum class MessageIcon { None, Critical, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal message box. Texts may hold CR and LF characters as written.
    virtual MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                  const QString &caption) = 0;

    // An input box; the typed answer, or the empty text when the user cancels.
    virtual QString inputBox(const QString &prompt, const QString &caption,
                             const QString &defaultText) = 0;

    // A multi-select open-file dialog. The chosen files' full paths in the dialog's
    // order; an empty list when cancelled. nameFilter is a Qt name filter.
    virtual QStringList openFiles(const QString &title, const QString &nameFilter) = 0;

    // The folder browser, opened with initialFolder selected when it exists. The
    // chosen folder, or the empty text when cancelled.
    virtual QString browseForFolder(const QString &prompt, const QString &initialFolder) = 0;

    // Which pages of one file to rotate, as a rule text ("1-3,7,10-", "odd:90,even:-90"),
    // offered with current filled in; pageCount, when known, is shown. problemOf says what is wrong
    // with a text (nothing when it can be used); only a usable text is ever returned. Nothing when
    // the user cancels. By default an input box, asked again after each unusable answer.
    using PagesProblem = std::function<std::optional<QString>(const QString &)>;
    virtual std::optional<QString> pagesToRotate(const QString &fileName,
                                                 std::optional<int> pageCount,
                                                 const QString &current,
                                                 const PagesProblem &problemOf);

    // A message box with a note set apart below its text (a count after a result). By
    // default the note follows the text after a blank line.
    virtual MessageAnswer messageWithNote(const QString &text, const QString &note,
                                          MessageButtons buttons, MessageIcon icon,
                                          const QString &caption);

    // Plain message: OK only, no icon, the application title as caption.
    void show(const QString &text);
    // Yes/No question without icon, captioned with the application title.
    bool askYesNo(const QString &text);
    // A question whose accepting button says what it does (actionText, "Stop and Quit")
    // beside Cancel, captioned with the application title. True for the action. By
    // default a message box with OK and Cancel.
    virtual bool confirmAction(const QString &text, const QString &actionText);
};

} // namespace orbivane
