// A row's own choices in the file list: which pages of its file the run turns, and by
// how much, in place of the window's angle for every page. They live with the list
// and are never stored; a row without them is rotated exactly as before.
#pragma once

#include "rules/pagerules.h"

#include <QString>

#include <optional>

namespace orbivane {

struct RowChoice
{
    // Empty: every page. Otherwise a list of page selections (all, odd, even, N, N-M,
    // N-), each optionally with its own angle: "odd", "1-3,7,10-", "odd:90,even:-90".
    QString pages;
    // Empty: the angle chosen in the window. Otherwise "90" (clockwise), "180", "-90"
    // (counterclockwise) or the word for upright.
    QString angle;

    bool isEmpty() const { return pages.isEmpty() && angle.isEmpty(); }
    friend bool operator==(const RowChoice &, const RowChoice &) = default;
};

// The angles a row may choose, in the menu's order: the value kept in RowChoice::angle,
// the menu's text, and the narrow column's symbol.
struct RowAngle
{
    const char *value;
    const char *text;
    const char *symbol;
};
inline constexpr RowAngle kRowAngles[] = {
    {"", "As chosen below", ""},
    {"90", "90\u00b0 clockwise", "\u21bb"},
    {"180", "180\u00b0", "180\u00b0"},
    {"-90", "90\u00b0 counterclockwise", "\u21ba"},
    {uprightWord, "Upright (automatic)", "\u2191"},
};

// The pages text as the rule language writes it: blanks dropped, lower case.
QString NormalizedPagesText(const QString &pages);

// Why a pages text, as typed, cannot be used, in words for the user that quote what was
// typed; nothing when it can. Given the file's page count, a text that names a page
// beyond the last, or no page of the file at all, is refused too; without one, whether
// its pages exist is for the tool to say.
std::optional<QString> PagesTextProblem(const QString &typed,
                                        std::optional<int> pageCount = std::nullopt);

// The -r value the tool gets for a row: "all:<window rotation>" exactly as ever when
// the row has no choice; otherwise the row's selections, each that names no angle of
// its own taking the row's angle (or else the window's). Nothing, with why, when the
// rule cannot be made; a rule is only ever made of the language's own characters, so
// it can never change what a batch line runs.
std::optional<QString> RotationRule(const RowChoice &choice, const QString &windowRotation,
                                    QString *why = nullptr);

// True when text holds only what a rule may hold (letters, digits, ":", ",", "-").
bool IsPlainRuleText(const QString &text);

// The list's narrow column for a row ("odd", "1-3 ↺", "180°"), empty for no choice,
// and its tooltip, which spells the choice out.
QString ChoiceColumnText(const RowChoice &choice);
QString ChoiceToolTip(const RowChoice &choice);

} // namespace orbivane
