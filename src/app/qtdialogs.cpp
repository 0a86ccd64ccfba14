/*
 * Implements the program's dialog interface with Qt's standard widgets, each shown modally over
 * the window held in m_owner. Texts pass through displayText before they are shown, answers are
 * mapped back to the interface's enums, and chosen paths get the platform's separators. setOwner
 * may come after construction, since the owner is read only when a dialog opens.
 */
#include "qtdialogs.h"

#include "core/apptitle.h"
#include "ui/pagesdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace orbivane {

QString displayText(const QString &text)
{
    QString shown = text;
    // CR LF pairs go first; replacing lone CRs first would turn each pair into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QtDialogs::QtDialogs(QWidget *owner)
    : m_owner(owner)
{
}

MessageAnswer QtDialogs::message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &caption)
{
    // Passes an empty note, so both kinds of box are built by one method.
    return messageWithNote(text, QString(), buttons, icon, caption);
}

MessageAnswer QtDialogs::messageWithNote(const QString &text, const QString &note,
                                         MessageButtons buttons, MessageIcon icon,
                                         const QString &caption)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(caption);
    // Plain text, so a '<' in a file name is shown as typed, not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setInformativeText(displayText(note));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // For an Ok-only box any way of closing it reads as Ok.
    default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

bool QtDialogs::confirmAction(const QString &text, const QString &actionText)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(applicationTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(QMessageBox::Question);
    // The action's own label stands in for a plain Yes, and as the default button it answers
    // Enter.
    QPushButton *action = box.addButton(actionText, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.exec();
    // Anything but the action button, Cancel or closing the box, gives false.
    return box.clickedButton() == action;
}

QString QtDialogs::inputBox(const QString &prompt, const QString &caption,
                            const QString &defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_owner, caption, displayText(prompt),
                                                 QLineEdit::Normal, defaultText, &ok);
    // A cancelled prompt gives an empty string, the same as an accepted empty answer.
    return ok ? answer : QString();
}

std::optional<QString> QtDialogs::pagesToRotate(const QString &fileName,
                                                std::optional<int> pageCount,
                                                const QString &current,
                                                const PagesProblem &problemOf)
{
    PagesDialog dialog(fileName, pageCount, current, problemOf, m_owner);
    // Only cancelling gives nullopt; an accepted empty text comes back as an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

// Qt hands paths over with "/"; the program works with the platform's own separator
// (no change on POSIX).
QStringList QtDialogs::openFiles(const QString &title, const QString &nameFilter)
{
    QStringList chosen = QFileDialog::getOpenFileNames(m_owner, title, QString(), nameFilter);
    for (QString &path : chosen)
        path = QDir::toNativeSeparators(path);
    return chosen;
}

QString QtDialogs::browseForFolder(const QString &prompt, const QString &initialFolder)
{
    QFileDialog dialog(m_owner, prompt);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::LookIn, prompt);
    const QFileInfo initial(initialFolder);
    // A path that is empty or not an existing folder leaves the dialog at its default directory.
    if (!initialFolder.isEmpty() && initial.isDir()) {
        // Open in the parent with the folder itself selected and in view.
        QDir parent = initial.absoluteDir();
        // A root has no parent to open in, so the dialog opens at the root itself with nothing
        // selected.
        dialog.setDirectory(initial.isRoot() ? initial.absoluteFilePath() : parent.absolutePath());
        if (!initial.isRoot())
            dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    // Only the first selected path is returned.
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
}

} // namespace orbivane
