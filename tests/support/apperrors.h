// The error number a call throws, for tests of the numbered errors users see.
#pragma once

#include "core/apperror.h"

#include <functional>

namespace orbivane::testing {

// The error number a call throws as AppError, or 0 when it throws nothing.
inline int errorNumberOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const AppError &error) {
        return error.number();
    }
    return 0;
}

} // namespace orbivane::testing
