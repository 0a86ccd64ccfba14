/*
 * Builds and parses the names of temporary files. hostTagOf hashes a machine name into eight hex
 * digits. temporaryName joins the prefix, the tag, the pid, twelve hex digits of the random value
 * and the suffix. temporaryNameMaker takes such a name apart again and gives the pid only when the
 * tag matches, so the two functions must keep the same layout.
 */
#include "console/temporaryname.h"

#include <cctype>
#include <cstring>

namespace orbivane::console {
namespace {

constexpr const char *tempPrefix = ".orbivane-";
constexpr const char *tempSuffix = ".tmp";

// Writes the low 4 × digits bits of value, most significant first and padded with zeros; higher
// bits are dropped, so hex(0x1234, 2) gives "34".
std::string hex(std::uint64_t value, int digits)
{
    static const char symbols[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = symbols[value & 15];
    return text;
}

} // namespace

std::string hostTagOf(const std::string &hostName)
{
    // FNV-1a
    std::uint32_t hash = 2166136261u;
    for (const char c : hostName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hex(hash, 8);
}

std::string temporaryName(const std::string &hostTag, long pid, std::uint64_t random)
{
    return tempPrefix + hostTag + "-" + std::to_string(pid) + "-" + hex(random, 12) + tempSuffix;
}

std::optional<long> temporaryNameMaker(const std::string &name, const std::string &hostTag)
{
    const std::string head = tempPrefix + hostTag + "-";
    const std::size_t suffixLength = std::strlen(tempSuffix);
    // Requiring more than head, dash, 12 hex digits and suffix leaves room for at least one pid
    // digit.
    if (name.size() <= head.size() + 1 + 12 + suffixLength) // at least one digit of pid
        return std::nullopt;
    if (name.compare(0, head.size(), head) != 0
        || name.compare(name.size() - suffixLength, suffixLength, tempSuffix) != 0)
        return std::nullopt;
    const std::string middle = name.substr(head.size(), name.size() - head.size() - suffixLength);
    const auto dash = middle.find('-');
    // Splits at the first dash: the pid must have 1 to 10 digits, and exactly 12 characters must
    // follow the dash.
    if (dash == 0 || dash == std::string::npos || dash > 10 || middle.size() - dash - 1 != 12)
        return std::nullopt;
    long long pid = 0;
    // At most ten digits, so the sum cannot overflow a long long.
    for (std::size_t i = 0; i < dash; ++i) {
        if (middle[i] < '0' || middle[i] > '9')
            return std::nullopt;
        pid = pid * 10 + (middle[i] - '0');
    }
    for (std::size_t i = dash + 1; i < middle.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(middle[i])))
            return std::nullopt;
    }
    // Zero and ten-digit values such as 9999999999 give nullopt.
    if (pid <= 0 || pid > 0x3fffffff)
        return std::nullopt;
    return static_cast<long>(pid);
}

} // namespace orbivane::console
