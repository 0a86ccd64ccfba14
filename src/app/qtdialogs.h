// The dialogs interface on Qt widgets, owned by a window.
#pragma once

#include "core/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace orbivane {

class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(QWidget *owner = nullptr);
    void setOwner(QWidget *owner) { m_owner = owner; }

    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &caption) override;
    // The note as the box's informative text, under the text.
    MessageAnswer messageWithNote(const QString &text, const QString &note, MessageButtons buttons,
                                  MessageIcon icon, const QString &caption) override;
    QString inputBox(const QString &prompt, const QString &caption,
                     const QString &defaultText) override;
    bool confirmAction(const QString &text, const QString &actionText) override;
    QStringList openFiles(const QString &title, const QString &nameFilter) override;
    QString browseForFolder(const QString &prompt, const QString &initialFolder) override;
    std::optional<QString> pagesToRotate(const QString &fileName, std::optional<int> pageCount,
                                         const QString &current,
                                         const PagesProblem &problemOf) override;

private:
    QPointer<QWidget> m_owner;
};

// Message texts are written with CR and CR LF line breaks; Qt's labels break on LF.
QString displayText(const QString &text);

} // namespace orbivane
