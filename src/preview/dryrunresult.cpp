/*
 * Turns the console tool's standard output into a DryRunResult. It takes the last line that parses
 * as a JSON object, checks its dryRun flag and its pages array, and checks each entry's page
 * number, turn and judged flag before keeping it. Kept entries are sorted by page, and a page
 * named twice is refused, so turnOfPage can search them by halving. Each refusal comes back as a
 * DryRunReading with no result and a sentence saying why.
 */
#include "dryrunresult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

// A JSON number that is a whole number within int's range.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    // A number stored as a JSON string, such as "90", is refused here rather than converted.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // A fraction such as 90.5 fails the floor test, and so does NaN; anything past int's bounds,
    // infinities included, is refused before the cast, where it would be undefined.
    if (std::floor(number) != number || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

DryRunReading problem(const QString &why)
{
    return {std::nullopt, why};
}

std::optional<QJsonObject> lastObjectLine(const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    // Reading from the end lets the last JSON line win over any printed before it, and trimming
    // drops a trailing '\r' as well as spaces.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray text = line->trimmed();
        // Lines of other output are skipped without parsing; a '{' line that does not parse is
        // passed over too, and the search goes on upwards.
        if (!text.startsWith('{'))
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            return document.object();
    }
    return std::nullopt;
}

} // namespace

DryRunReading readDryRunOutput(const QByteArray &standardOutput)
{
    const std::optional<QJsonObject> answer = lastObjectLine(standardOutput);
    if (!answer)
        return problem(QStringLiteral("the tool printed no result line"));
    // Compared with the JSON value true, so a missing key, 1 or "true" all count as not a dry run.
    if (answer->value(QLatin1String("dryRun")) != QJsonValue(true))
        return problem(QStringLiteral("the tool's result is not a dry run's"));
    const QJsonValue pages = answer->value(QLatin1String("pages"));
    if (!pages.isArray())
        return problem(QStringLiteral("the tool's result has no list of pages"));

    DryRunResult result;
    for (const auto &entry : pages.toArray()) {
        // toObject gives an empty object for an entry that is not one, so these lookups still run;
        // the entry's kind is checked below together with its page number.
        const QJsonObject page = entry.toObject();
        const std::optional<int> number = wholeNumber(page.value(QLatin1String("page")));
        const std::optional<int> turn = wholeNumber(page.value(QLatin1String("turn")));
        const QJsonValue judged = page.value(QLatin1String("judged"));
        if (!entry.isObject() || !number || *number < 1)
            return problem(QStringLiteral("the tool's result names a page that is no page"));
        if (!turn || (*turn != 0 && *turn != 90 && *turn != 180 && *turn != 270))
            return problem(QStringLiteral("the tool's result gives page %1 a turn that is not "
                                          "0, 90, 180 or 270")
                               .arg(*number));
        if (!judged.isBool())
            return problem(
                QStringLiteral("the tool's result does not say whether page %1 was judged")
                    .arg(*number));
        result.pages.push_back({*number, *turn, judged.toBool()});
    }
    // Sorting first makes any repeat adjacent: pages 3,1,3 become 1,3,3, and adjacent_find stops
    // at the first 3, so the message names page 3.
    std::sort(result.pages.begin(), result.pages.end(),
              [](const PageTurn &a, const PageTurn &b) { return a.page < b.page; });
    const auto twice = std::adjacent_find(
        result.pages.begin(), result.pages.end(),
        [](const PageTurn &a, const PageTurn &b) { return a.page == b.page; });
    if (twice != result.pages.end())
        return problem(QStringLiteral("the tool's result names page %1 twice").arg(twice->page));
    return {std::move(result), {}};
}

std::optional<PageTurn> turnOfPage(const DryRunResult &result, int page)
{
    // Needs pages sorted by number, as readDryRunOutput leaves them: with pages 1,2,5 and page 3
    // asked for, found points at 5, which does not match, so nothing is returned.
    const auto found = std::lower_bound(
        result.pages.begin(), result.pages.end(), page,
        [](const PageTurn &entry, int number) { return entry.page < number; });
    if (found == result.pages.end() || found->page != page)
        return std::nullopt;
    return *found;
}

} // namespace orbivane
