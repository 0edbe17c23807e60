#include "strutil/strutil.h"

#include <algorithm>
#include <string.h> // memmem

namespace strutil {

std::int64_t PosFrom(std::string_view subStr, std::string_view s, std::int64_t offset) noexcept
{
    if (subStr.empty() || s.empty() || offset < 0) {
        return 0;
    }
    const std::int64_t start0 = std::max<std::int64_t>(offset, 1) - 1;
    const auto length = static_cast<std::int64_t>(s.size());
    const auto subLength = static_cast<std::int64_t>(subStr.size());
    // The start is tested first, so that no offset, however large, overflows the count.
    if (start0 >= length || length - start0 - (subLength - 1) <= 0) {
        return 0;
    }
    // glibc's memmem skips ahead far better than a scan for the first byte on texts of
    // many megabytes.
    const char* from = s.data() + start0;
    const void* found =
        memmem(from, static_cast<std::size_t>(length - start0), subStr.data(), subStr.size());
    return found == nullptr ? 0 : static_cast<const char*>(found) - s.data() + 1;
}

} // namespace strutil
