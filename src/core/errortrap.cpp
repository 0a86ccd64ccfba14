/*
 * Builds the error-box text for trapped procedures and shows it. procedureLocation gives the place
 * text, and describeException turns whatever a step threw into a description. ErrorTrap::report
 * joins these with the last step number and hands them to Dialogs as a warning box.
 */
#include "errortrap.h"

#include "apperror.h"

#include <new>

namespace orbivane {

QString procedureLocation(const QString &module, const QString &procedure, const QString &product)
{
    return QStringLiteral("in ") + product + QStringLiteral("2021/08/31.") + module + u'.'
           + procedure + u' ';
}

QString procedureLocation(const ProcedureName &name)
{
    return procedureLocation(QString::fromUtf16(name.module), QString::fromUtf16(name.procedure),
                             QString::fromUtf16(name.product));
}

QString errorReportText(const QString &description, const QString &location, int step)
{
    return description + QStringLiteral("\r\n") + location + QStringLiteral("at line ")
           + QString::number(step) + QStringLiteral("\r\r")
           + QStringLiteral("Please email screenshot of this message to ")
           + QString::fromUtf16(kSupportAddress);
}

QString describeException(const std::exception_ptr &error)
{
    try {
        // Rethrowing is the only way to look inside an exception_ptr. The catch clauses run most
        // specific first, so an AppError, itself a std::runtime_error, keeps its own description,
        // and std::bad_alloc maps to the standard out-of-memory text before the general
        // std::exception case.
        std::rethrow_exception(error);
    } catch (const AppError &e) {
        return e.description();
    } catch (const std::bad_alloc &) {
        return standardErrorDescription(ErrorNumber::OutOfMemory);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString::fromUtf16(ErrorNumber::ApplicationDefined.description);
    }
}

ErrorTrap::ErrorTrap(Dialogs &dialogs, const ProcedureName &procedure)
    : ErrorTrap(dialogs, procedureLocation(procedure))
{
}

ErrorTrap::ErrorTrap(Dialogs &dialogs, QString location)
    : m_dialogs(dialogs)
    , m_location(std::move(location))
{
}

void ErrorTrap::report(const std::exception_ptr &error)
{
    // The count rises before the box is shown, so it also includes reports whose box failed.
    ++m_reports;
    const QString text = errorReportText(describeException(error), m_location, m_step);
    // A failure while showing the report must not take the procedure down with it.
    try {
        m_dialogs.message(text, MessageButtons::Ok, MessageIcon::Warning,
                          QStringLiteral("Application Error"));
    } catch (...) {
    }
}

} // namespace orbivane
