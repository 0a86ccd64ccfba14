// "Pages…" of the list's menu: a small dialog taking the pages of one file to rotate as
// a rule text, with examples, that says at once what is wrong with a text and offers
// OK only for a usable one.
#pragma once

#include "core/dialogs.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace orbivane {

class PagesDialog final : public QDialog
{
    Q_OBJECT
public:
    // pageCount, when known, is shown under the prompt.
    PagesDialog(const QString &fileName, std::optional<int> pageCount, const QString &current,
                Dialogs::PagesProblem problemOf, QWidget *parent = nullptr);

    // The text as typed.
    QString text() const;
    QLineEdit *textBox() const { return m_text; }
    QLabel *problemLabel() const { return m_problem; }
    // "This file has 12 pages."; hidden when the count is not known.
    QLabel *pageCountLabel() const { return m_pageCount; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    void check();

    Dialogs::PagesProblem m_problemOf;
    QLineEdit *m_text = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_pageCount = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace orbivane
