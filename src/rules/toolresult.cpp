/*
 * Builds the tool's result line by hand from the resultKey names. key writes a quoted name and
 * colon, flag writes true or false, numberList and pageList write arrays, and jsonString writes
 * strings. toolResultLine fixes the field order: dryRun, pages for dry runs only, output,
 * unchanged, turned, unjudged, then uprightTurned only when an upright rule was given.
 */
#include "rules/toolresult.h"

namespace orbivane {

namespace {

std::string key(const char *name)
{
    return std::string(1, '"') + name + "\":";
}

std::string flag(bool value)
{
    return value ? "true" : "false";
}

std::string numberList(const std::vector<std::size_t> &numbers)
{
    std::string list = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        list += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    return list + ']';
}

std::string pageList(const std::vector<PageTurn> &pages)
{
    std::string list = "[";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        list += (i == 0 ? "{" : ",{") + key(resultKey::page) + std::to_string(pages[i].page) + ','
                + key(resultKey::turn) + std::to_string(pages[i].turn) + ','
                + key(resultKey::judged) + flag(pages[i].judged) + '}';
    }
    return list + ']';
}

} // namespace

std::string jsonString(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string quoted = "\"";
    // Iterating as unsigned char keeps bytes of 0x80 and above out of the control test, so they
    // pass unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            quoted += "\\u00";
            quoted += digits[c >> 4];
            quoted += digits[c & 15];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + '"';
}

std::string toolResultLine(const ToolResult &result)
{
    std::string line = '{' + key(resultKey::dryRun) + flag(result.dryRun);
    if (result.dryRun)
        line += ',' + key(resultKey::pages) + pageList(result.pages);
    line += ',' + key(resultKey::output) + jsonString(result.output) + ','
            + key(resultKey::unchanged) + flag(result.unchanged) + ',' + key(resultKey::turned)
            + std::to_string(result.turned) + ',' + key(resultKey::unjudged)
            + numberList(result.unjudged);
    if (result.upright)
        line += ',' + key(resultKey::uprightTurned) + std::to_string(result.uprightTurned);
    return line + '}';
}

} // namespace orbivane
