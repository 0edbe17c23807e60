// PosFrom finds the first occurrence at or after the start position, within the text,
// for any bytes and any offset; IsAllDigits is true for exactly the all-digit texts.
#include "strutil/strutil.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <string>

namespace {

// The search as the offset rules define it, one place at a time.
std::int64_t slowPosFrom(const std::string& subStr, const std::string& s, std::int64_t offset)
{
    if (subStr.empty() || s.empty() || offset < 0) {
        return 0;
    }
    const std::int64_t start = offset <= 1 ? 1 : offset;
    const auto last =
        static_cast<std::int64_t>(s.size()) - static_cast<std::int64_t>(subStr.size()) + 1;
    for (std::int64_t place = start; place <= last; ++place) {
        if (s.compare(static_cast<std::size_t>(place - 1), subStr.size(), subStr) == 0) {
            return place;
        }
    }
    return 0;
}

bool slowIsAllDigits(const std::string& s)
{
    bool digits = !s.empty();
    for (const char c : s) {
        digits = digits && c >= '0' && c <= '9';
    }
    return digits;
}

// Mostly an offset near the text's length (-3 .. length + 3), sometimes any 64-bit value.
std::int64_t offsetFor(std::uint8_t pick, std::int64_t raw, const std::string& s)
{
    if (pick < 224) {
        const auto places = static_cast<std::uint64_t>(s.size()) + 7;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(raw) % places) - 3;
    }
    return raw;
}

[[noreturn]] void fail(const char* what, const std::string& subStr, const std::string& s,
                       std::int64_t offset, std::int64_t got, std::int64_t wanted)
{
    std::fprintf(stderr,
                 "PROPERTY FAILED: %s\noffset %lld, substring %zu bytes, text %zu bytes: got %lld, "
                 "wanted %lld\n",
                 what, static_cast<long long>(offset), subStr.size(), s.size(),
                 static_cast<long long>(got), static_cast<long long>(wanted));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    const auto raw = data.ConsumeIntegral<std::int64_t>();
    const std::string subStr = data.ConsumeRandomLengthString(16);
    const std::string s = data.ConsumeRemainingBytesAsString();
    const std::int64_t offset = offsetFor(pick, raw, s);

    const std::int64_t got = strutil::PosFrom(subStr, s, offset);
    const std::int64_t wanted = slowPosFrom(subStr, s, offset);
    if (got != wanted) {
        fail("PosFrom", subStr, s, offset, got, wanted);
    }
    if (strutil::IsAllDigits(s) != slowIsAllDigits(s)) {
        fail("IsAllDigits", subStr, s, offset, strutil::IsAllDigits(s), slowIsAllDigits(s));
    }
    return 0;
}
