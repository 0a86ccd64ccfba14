// UTF-8 <-> UTF-16 for the Win32 seams: the tool's strings are UTF-8 everywhere, the
// wide (W) Win32 calls take UTF-16, so no file name depends on the ANSI code page.
#pragma once

#include <string>

namespace orbivane::console {

std::wstring wideFromUtf8(const std::string &text);
std::string utf8FromWide(const std::wstring &text);

// A path of ours as Win32 takes it: '/' becomes '\'.
std::wstring widePath(const std::string &path);

} // namespace orbivane::console
