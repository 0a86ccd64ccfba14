// The folder an input's path names, for telling whether a result goes in place.
#pragma once

#include <string>

namespace orbivane::console {

// The folder the input's path names, as a path that opens it ("dir/", "/", ".").
inline std::string folderOfInput(const std::string &input)
{
#ifdef _WIN32
    const auto slash = input.find_last_of("/\\:");
#else
    const auto slash = input.find_last_of('/');
#endif
    return slash == std::string::npos ? std::string(".") : input.substr(0, slash + 1);
}

} // namespace orbivane::console
