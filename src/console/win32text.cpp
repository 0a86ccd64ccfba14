/*
 * Converts between the tool's UTF-8 strings and the UTF-16 that the wide Win32 calls take. Each
 * conversion calls the Win32 function twice: the first call, with no buffer, measures the result,
 * and the second fills a string of exactly that length. widePath adds only a change of slash
 * direction on top of wideFromUtf8.
 */
#include "console/win32text.h"

#include <algorithm>

#include <windows.h>

namespace orbivane::console {

std::wstring wideFromUtf8(const std::string &text)
{
    // An empty text returns at once, so the measuring call is never made with a zero length.
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

std::string utf8FromWide(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                          length, nullptr, nullptr);
    return narrow;
}

std::wstring widePath(const std::string &path)
{
    std::wstring wide = wideFromUtf8(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

} // namespace orbivane::console
