#include "strutil.h"

#include <algorithm>

namespace strutil {

std::int64_t PosFrom(std::string_view subStr, std::string_view s, std::int64_t offset) noexcept
{
    if (subStr.empty() || s.empty() || offset < 0) {
        return 0;
    }
    const std::int64_t start0 = std::max<std::int64_t>(offset, 1) - 1;
    const auto length = static_cast<std::int64_t>(s.size());
    const auto subLength = static_cast<std::int64_t>(subStr.size());
    if (length - start0 - (subLength - 1) <= 0) {
        return 0;
    }
    const std::size_t found = s.find(subStr, static_cast<std::size_t>(start0));
    return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

bool IsAllDigits(std::string_view s) noexcept
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace strutil
