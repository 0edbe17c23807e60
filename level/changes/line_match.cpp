#include "level/changes/line_match.h"

#include <algorithm>
#include <cstdint>

namespace level {
namespace {

// Myers' greedy search over the middle, a and b, keeping the furthest reach of every diagonal
// after each round so that the path can be walked back. Fills match (offsets into a and b
// added by the caller) and gives whether the path was found within kMostLineEdits.
bool matchMiddle(std::span<const int> a, std::span<const int> b, std::vector<std::size_t>& match,
                 std::size_t aStart, std::size_t bStart)
{
    const auto n = static_cast<std::int64_t>(a.size());
    const auto m = static_cast<std::int64_t>(b.size());
    if (n > INT32_MAX || m > INT32_MAX) {
        return false;
    }
    const std::int64_t most = std::min<std::int64_t>(n + m, kMostLineEdits);
    // The furthest x on diagonal k (x - y) after d edits, for the d + 1 diagonals -d, -d + 2,
    // ..., d of each round. Kept narrow: the rounds' reaches are most of the memory the
    // search takes.
    std::vector<std::int32_t> reach;
    const auto at = [&reach](std::int64_t d, std::int64_t k) -> std::int32_t& {
        return reach[static_cast<std::size_t>(d * (d + 1) / 2 + (k + d) / 2)];
    };
    std::int64_t found = -1;
    for (std::int64_t d = 0; d <= most && found < 0; ++d) {
        reach.resize(static_cast<std::size_t>((d + 1) * (d + 2) / 2));
        for (std::int64_t k = -d; k <= d; k += 2) {
            std::int64_t x = 0;
            if (d > 0) {
                const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
                x = down ? at(d - 1, k + 1) : at(d - 1, k - 1) + 1;
            }
            std::int64_t y = x - k;
            while (x < n && y < m &&
                   a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) {
                ++x;
                ++y;
            }
            at(d, k) = static_cast<std::int32_t>(x);
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) {
        return false;
    }
    // Back from the end: each round's edit, then the run of equal lines after it.
    std::int64_t x = n;
    std::int64_t y = m;
    const auto snakeBackTo = [&](std::int64_t toX) {
        while (x > toX && y > 0) {
            --x;
            --y;
            match[aStart + static_cast<std::size_t>(x)] = bStart + static_cast<std::size_t>(y);
        }
    };
    for (std::int64_t d = found; d > 0; --d) {
        const std::int64_t k = x - y;
        const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
        const std::int64_t fromK = down ? k + 1 : k - 1;
        const std::int64_t fromX = at(d - 1, fromK);
        snakeBackTo(down ? fromX : fromX + 1);
        x = fromX;
        y = fromX - fromK;
    }
    snakeBackTo(0);
    return true;
}

} // namespace

std::vector<std::size_t> matchLines(std::span<const int> before, std::span<const int> after)
{
    std::vector<std::size_t> match(before.size(), kUnmatched);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        match[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        match[before.size() - 1 - tail] = after.size() - 1 - tail;
        ++tail;
    }
    const std::span<const int> a = before.subspan(head, before.size() - head - tail);
    const std::span<const int> b = after.subspan(head, after.size() - head - tail);
    if (!a.empty() && !b.empty()) {
        // Where the middle is beyond kMostLineEdits, it stays one change: nothing matched.
        static_cast<void>(matchMiddle(a, b, match, head, head));
    }
    return match;
}

} // namespace level
