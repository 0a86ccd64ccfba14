/*
 * Builds a column of the prompt, the optional page count, the text box, plain-text examples, a red
 * problem line and OK/Cancel, then checks the text again on every edit through the problemOf
 * callback it was given. problemOf returns a message for an unusable text and nothing for a usable
 * one. check() shows that message and enables OK only when there is none.
 */
#include "pagesdialog.h"

#include "core/apptitle.h"
#include "core/pagecounttext.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbivane {

PagesDialog::PagesDialog(const QString &fileName, std::optional<int> pageCount,
                         const QString &current, Dialogs::PagesProblem problemOf, QWidget *parent)
    : QDialog(parent)
    , m_problemOf(std::move(problemOf))
{
    setObjectName(QStringLiteral("PagesDialog"));
    setWindowTitle(applicationTitle());
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(QStringLiteral("Pages of %1 to rotate:").arg(fileName), this);
    prompt->setTextFormat(Qt::PlainText); // a file name is never markup
    layout->addWidget(prompt);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("PageCount"));
    // Without a count the label is hidden rather than left empty, so it takes no space in the
    // layout.
    if (pageCount)
        m_pageCount->setText(QStringLiteral("This file has %1.").arg(pageCountText(*pageCount)));
    else
        m_pageCount->hide();
    layout->addWidget(m_pageCount);
    m_text = new QLineEdit(current, this);
    m_text->setObjectName(QStringLiteral("PagesText"));
    m_text->setAccessibleName(QStringLiteral("Pages to rotate"));
    prompt->setBuddy(m_text);
    layout->addWidget(m_text);
    auto *examples = new QLabel(
        QStringLiteral("Examples:\n"
                       "1-3,7,10-\tpages 1 to 3, page 7, and page 10 to the end\n"
                       "odd:90,even:-90\todd pages clockwise, even pages counterclockwise\n"
                       "Pages without an angle of their own turn by the file's angle."),
        this);
    examples->setTextFormat(Qt::PlainText);
    layout->addWidget(examples);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("PagesProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    // A fixed dark red for the problem text, set on the label's own palette so it holds whatever
    // the window's colours are.
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    m_problem->setPalette(warning);
    layout->addWidget(m_problem);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_text, &QLineEdit::textChanged, this, [this] { check(); });
    // Run once before the dialog shows, so a current text that is empty or unusable already
    // disables OK.
    check();
}

QString PagesDialog::text() const
{
    return m_text->text();
}

void PagesDialog::check()
{
    const std::optional<QString> problem = m_problemOf(m_text->text());
    // An empty box says nothing yet; OK waits for a usable text either way.
    m_problem->setText(problem && !m_text->text().trimmed().isEmpty() ? *problem : QString());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!problem);
}

} // namespace orbivane
