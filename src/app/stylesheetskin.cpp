/*
 * Loads a Qt style sheet from a file and applies it to a window or the whole application. LoadSkin
 * stores the sheet only when it has no zero bytes, decodes as UTF-8 and has balanced braces.
 * ApplyWindow needs a load first, does nothing while disabled, and may repolish the widgets so the
 * sheet shows at once.
 */
#include "stylesheetskin.h"

#include "core/apperror.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStyle>
#include <QWidget>

namespace orbivane {

namespace {

AppError invalidFormat()
{
    return AppError(ErrorNumber::InvalidFileFormat);
}

// Whether braces open and close in order outside comments and quoted strings: the
// least a style sheet has, and what garbage almost never has.
bool bracesBalance(const QString &sheet)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet[i];
        if (!quote.isNull()) {
            // Inside quotes only the matching quote ends the string; braces there are not counted.
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'/' && i + 1 < sheet.size() && sheet[i + 1] == u'*') {
            const qsizetype end = sheet.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            // Jumps to the comment's closing '/'; the loop's increment then steps past it, so
            // braces in comments are not counted.
            i = end + 1;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0 && quote.isNull();
}

void polishTree(QWidget *window)
{
    QStyle *style = window->style();
    style->unpolish(window);
    style->polish(window);
    for (QWidget *child : window->findChildren<QWidget *>()) {
        child->style()->unpolish(child);
        child->style()->polish(child);
    }
    window->update();
}

} // namespace

void StyleSheetSkin::LoadSkin(const QString &skinFile, const QString &section)
{
    // Sections are not supported: any non-empty one is rejected before the file is touched.
    if (!section.isEmpty())
        throw AppError::standard(ErrorNumber::InvalidProcedureCall);
    QFile file(skinFile);
    if (!file.exists())
        throw AppError::standard(ErrorNumber::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    // A zero byte is taken as a sign of a binary file and rejected.
    if (bytes.contains('\0'))
        throw invalidFormat();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString sheet = utf8(bytes);
    if (utf8.hasError() || !bracesBalance(sheet))
        throw invalidFormat();
    m_styleSheet = sheet;
    m_loaded = true;
}

void StyleSheetSkin::ApplyWindow(QWidget *window)
{
    if (!m_loaded || !window)
        throw AppError::standard(ErrorNumber::InvalidProcedureCall);
    if (!m_enabled)
        return;
    // With the Dialogs option the sheet goes on the whole application, so dialogs opened later get
    // it too; otherwise only on this window.
    if ((m_options & SkinOption::Dialogs) && qApp)
        qApp->setStyleSheet(m_styleSheet);
    else
        window->setStyleSheet(m_styleSheet);
    if (m_polishNow)
        polishTree(window);
}

} // namespace orbivane
