// The error report of the trapped procedures. A procedure stays a plain list of its
// numbered steps; each step runs through the trap, which remembers the number of the
// last step begun. When a step throws, the trap shows the one "Application Error"
// box (warning icon, OK) naming the procedure and that step, and the procedure goes
// on: after a failed statement with the next one, after a failed test as if the test
// had succeeded, after a failed last statement it simply ends.
//
//     ErrorTrap trap{dialogs, Procedure::ClearList};
//     if (trap.test(ClearListStep::CheckNotBusy, [&] { return !busy(); }))
//         trap.run([&] { list.clear(); });
//
// Steps are the named enumerators of core/procedures.h, never bare numbers.
#pragma once

#include "dialogs.h"
#include "procedures.h"

#include <QString>

#include <concepts>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace orbivane {

// Where reports should be sent; shown at the end of every error box.
inline constexpr char16_t kSupportAddress[] = u"support@orbivane.app";

// "in Orbivane2021/08/31.<module>.<procedure> " (product "Orbivane" unless given).
QString procedureLocation(const QString &module, const QString &procedure,
                          const QString &product = QStringLiteral("Orbivane"));

QString procedureLocation(const ProcedureName &name);
// The full text of the error box.
QString errorReportText(const QString &description, const QString &location, int step);

// The description to show for whatever a step threw.
QString describeException(const std::exception_ptr &error);

// A step number of some procedure: one of the enumerations of core/procedures.h.
template<class Step>
concept ProcedureStep = std::is_enum_v<Step> && std::same_as < std::underlying_type_t<Step>,
int > ;

class ErrorTrap
{
public:
    ErrorTrap(Dialogs &dialogs, QString location);
    ErrorTrap(Dialogs &dialogs, const ProcedureName &procedure);

    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // A numbered statement. True when it completed; false when it failed and the
    // failure has been reported.
    template<ProcedureStep Step, class Statement>
    bool run(Step step, Statement &&statement)
    {
        m_step = static_cast<int>(step);
        return run(std::forward<Statement>(statement));
    }

    // A statement without a number of its own: reports the last numbered step.
    template<class Statement>
    bool run(Statement &&statement)
    {
        try {
            std::forward<Statement>(statement)();
            return true;
        } catch (...) {
            report(std::current_exception());
            return false;
        }
    }

    // A numbered test: its answer, or true when evaluating it failed (reported),
    // so that the procedure goes on under the test as if it had passed.
    template<ProcedureStep Step, class Condition>
    bool test(Step step, Condition &&condition)
    {
        m_step = static_cast<int>(step);
        return test(std::forward<Condition>(condition));
    }

    template<class Condition>
    bool test(Condition &&condition)
    {
        try {
            return static_cast<bool>(std::forward<Condition>(condition)());
        } catch (...) {
            report(std::current_exception());
            return true;
        }
    }

    // A numbered statement that yields a value; nothing when it failed (reported).
    template<ProcedureStep Step, class Expression>
    auto value(Step step, Expression &&expression)
        -> std::optional<std::decay_t<std::invoke_result_t<Expression>>>
    {
        m_step = static_cast<int>(step);
        try {
            return std::forward<Expression>(expression)();
        } catch (...) {
            report(std::current_exception());
            return std::nullopt;
        }
    }

    int step() const { return m_step; }
    int reportsShown() const { return m_reports; }

    void report(const std::exception_ptr &error);

private:
    Dialogs &m_dialogs;
    QString m_location;
    int m_step = 0;
    int m_reports = 0;
};

} // namespace orbivane
