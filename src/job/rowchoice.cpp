#include "rowchoice.h"

#include "core/pagecounttext.h"
#include "rules/pagerules.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace orbivane {

namespace {

// The selections of a pages text with every missing angle filled in by `angle`.
QString withAngles(const QString &pages, const QString &angle)
{
    QStringList rules;
    for (const QString &selection : pages.split(u','))
        // An empty selection stays empty, for the rule language to name it so.
        rules.append(selection.isEmpty() || selection.contains(u':') ? selection
                                                                     : selection + u':' + angle);
    return rules.join(u',');
}

// The rule language's own reading of the rule made of a pages text (each selection
// without an angle taking `angle`); its complaint when it has one. A complaint about
// one selection quotes it as `typed` has it (pages is typed normalized), not as the
// rule the program made of it.
std::optional<QString> ruleProblem(const QString &pages, const QString &typed, const QString &angle,
                                   std::vector<PageRule> *rules = nullptr)
{
    const QString rule = withAngles(pages, angle);
    if (!IsPlainRuleText(rule))
        return QStringLiteral("use only page numbers, ranges such as 1-3 or 10-, all, odd, even "
                              "and angles such as :90");
    try {
        std::vector<PageRule> parsed = parsePageRules(rule.toStdString());
        if (rules)
            *rules = std::move(parsed);
    } catch (const RuleError &e) {
        // Normalizing keeps the commas, so the n-th selection typed is the n-th made.
        const QStringList selections = pages.split(u',');
        const QStringList typedSelections = typed.split(u',');
        const QString quoted = QString::fromStdString(e.rule());
        for (qsizetype i = 0; i < selections.size() && !quoted.isEmpty(); ++i) {
            if (withAngles(selections[i], angle) == quoted)
                return u'\'' + typedSelections.value(i).trimmed() + u'\''
                       + QString::fromStdString(e.complaint());
        }
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

// Why rules cannot be used on a file of pageCount pages: one that names a page beyond
// its last would fail the file's run, and rules that name none of its pages would
// leave it as it is.
std::optional<QString> pageCountProblem(const std::vector<PageRule> &rules, int pageCount)
{
    std::vector<std::optional<int>> angles;
    try {
        angles = anglesPerPage(rules, static_cast<std::size_t>(pageCount));
    } catch (const RuleError &e) {
        return QString::fromStdString(e.what());
    }
    if (std::none_of(angles.begin(), angles.end(), [](const auto &a) { return a.has_value(); }))
        return QStringLiteral("names no page of this file, which has %1")
            .arg(pageCountText(pageCount));
    return std::nullopt;
}

const RowAngle *rowAngle(const QString &angle)
{
    for (const RowAngle &entry : kRowAngles) {
        if (angle == QString::fromUtf8(entry.value))
            return &entry;
    }
    return nullptr;
}

// An angle as the narrow column shows it: a quarter turn as its arrow. Angles a rule
// names itself may be written any of the ways the rule language takes.
QString angleSymbol(const QString &angle)
{
    if (angle == QLatin1String("-270"))
        return angleSymbol(QStringLiteral("90"));
    if (angle == QLatin1String("270"))
        return angleSymbol(QStringLiteral("-90"));
    if (angle == QLatin1String("-180"))
        return angleSymbol(QStringLiteral("180"));
    const RowAngle *entry = rowAngle(angle);
    return entry ? QString::fromUtf8(entry->symbol) : angle;
}

// An angle as the tooltip spells it out: the menu's text, in the middle of a sentence.
QString angleWords(const QString &angle)
{
    const RowAngle *entry = rowAngle(angle);
    if (!entry)
        return angle;
    QString words = QString::fromUtf8(entry->text);
    words[0] = words[0].toLower();
    return words;
}

} // namespace

QString NormalizedPagesText(const QString &pages)
{
    QString text;
    for (const QChar c : pages) {
        if (!c.isSpace())
            text.append(c.toLower());
    }
    return text;
}

bool IsPlainRuleText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u':' || u == u','
              || u == u'-'))
            return false;
    }
    return !text.isEmpty();
}

std::optional<QString> PagesTextProblem(const QString &typed, std::optional<int> pageCount)
{
    if (NormalizedPagesText(typed).isEmpty())
        return QStringLiteral("name the pages to rotate, e.g. 1-3,7,10- or odd:90,even:-90");
    // Any angle stands in for the one the row will get.
    std::vector<PageRule> rules;
    if (auto problem = ruleProblem(NormalizedPagesText(typed), typed, QStringLiteral("90"), &rules))
        return problem;
    if (pageCount && *pageCount > 0)
        return pageCountProblem(rules, *pageCount);
    return std::nullopt;
}

std::optional<QString> RotationRule(const RowChoice &choice, const QString &windowRotation,
                                    QString *why)
{
    const QString angle = choice.angle.isEmpty() ? windowRotation : choice.angle;
    const QString rule = choice.pages.isEmpty() ? QStringLiteral("all:") + angle
                                                : withAngles(choice.pages, angle);
    if (choice.isEmpty())
        return rule; // as ever, whatever the window's angle is
    const QString pages = choice.pages.isEmpty() ? QStringLiteral("all") : choice.pages;
    const auto problem = ruleProblem(pages, pages, angle);
    if (problem) {
        if (why)
            *why = QStringLiteral("its pages to rotate cannot be used (%1)").arg(*problem);
        return std::nullopt;
    }
    return rule;
}

QString ChoiceColumnText(const RowChoice &choice)
{
    QStringList parts;
    if (!choice.pages.isEmpty()) {
        // Selections with an angle of their own show it by its symbol, to fit the column.
        QStringList selections;
        for (const QString &selection : choice.pages.split(u',')) {
            const qsizetype colon = selection.indexOf(u':');
            selections.append(colon < 0
                                  ? selection
                                  : selection.left(colon) + angleSymbol(selection.mid(colon + 1)));
        }
        parts.append(selections.join(u','));
    }
    if (!choice.angle.isEmpty())
        parts.append(angleSymbol(choice.angle));
    return parts.join(u' ');
}

QString ChoiceToolTip(const RowChoice &choice)
{
    if (choice.isEmpty())
        return {};
    const QString pages = choice.pages.isEmpty() ? QStringLiteral("all") : choice.pages;
    return QStringLiteral("Pages to rotate: %1\nAngle: %2").arg(pages, angleWords(choice.angle));
}

} // namespace orbivane
