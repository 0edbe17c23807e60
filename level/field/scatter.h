#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "level/region/cell_area.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// «Рассыпать…» and --scatter: exact counts of codes laid at random on the free cells of the
// selection or the whole field, the same layout for the same seed on every machine.
//
// The rules:
//   - An item goes only on free space (code 1, "01" or "001" alike), and never on the field's
//     first cell (02) or last (04), inside an existing big bug's 3 x 3 (from its 49 or 69),
//     outside the area, or on a cell another item of this scatter took.
//   - A 2 x 2 picture is asked for by its first code (7, 12, 16) and counted in pictures; it
//     goes only where its four cells are free, its quarters in the order of its codes.
//   - The big bug (49 or 69) goes only where its 3 x 3 is free, on its top-left cell, the
//     other eight staying free; none where the field (anywhere, not only the area) holds a
//     big bug, and at most one in all.
//   - spacing: any two items of one request stand at least that many cells apart, counted as
//     a king moves (Chebyshev) between their nearest cells: 0 and 1 let them touch, even
//     corner to corner, 2 leaves one cell between them. Items of different requests may
//     touch.
//   - Where fewer places are left than asked, what fits is laid, and the count says so.
//   - The big bug's requests are laid first, then the pictures', then the one-cell codes',
//     each group in the requests' order: the large items find room before the small ones
//     fill it. Request number i draws from its own sequence, streamSeed(seed, i): it tries
//     the places that fit it in an order shuffled by SeededRandom (Fisher-Yates, drawn as
//     it goes), taking each place that still fits and keeps the spacing.
namespace level {

// One row of the scatter: `count` items of `code`, at least `spacing` cells apart.
struct ScatterRequest {
    int code = 0;
    std::size_t count = 0;
    std::size_t spacing = 0;

    friend bool operator==(const ScatterRequest&, const ScatterRequest&) = default;
};

// The rows «Рассыпать…» starts with, as the help text advises: 5 burrows, 8 dead bugs.
inline constexpr std::array<ScatterRequest, 2> kDefaultScatter = {{{30, 5, 1}, {45, 8, 1}}};

// At most this many requests at once: every one reads the area again.
inline constexpr std::size_t kMostScatterRequests = 100;
// The widest field's width: a larger spacing lays one item anyway.
inline constexpr std::size_t kMostSpacing = 230;

// Why requests do not make a scatter, whatever the field (UTF-8): none at all, more than
// kMostScatterRequests, a code scatterCodeRefusal refuses, a spacing above kMostSpacing.
// The first reason found, or nothing. A count of 0 is no reason.
[[nodiscard]] std::optional<std::string>
scatterRequestsRefusal(std::span<const ScatterRequest> requests);

// The same, then a count above the number of cells of area (the whole field when none);
// 10^9 is one. Nothing where scatter may run.
[[nodiscard]] std::optional<std::string> scatterRefusal(const LocatedGrid& grid,
                                                        const std::optional<CellArea>& area,
                                                        std::span<const ScatterRequest> requests);

// Why a request placed fewer items than asked.
enum class Shortfall {
    None,
    NoRoom,         // no free place was left that fitted it
    BigBugOnField,  // a big bug stands on the field already
    OneBigBug,      // a big bug was laid already, by this request or one before it
    RefusedRequest, // scatterRequestsRefusal refuses the request: nothing was tried
};

struct ScatterCount {
    std::size_t asked = 0;
    std::size_t placed = 0;
    Shortfall shortfall = Shortfall::None;

    friend bool operator==(const ScatterCount&, const ScatterCount&) = default;
};

struct ScatterLayout {
    // Every cell given a code (a picture's four, the big bug's top-left), in row order: what
    // the map previews.
    std::vector<PlacedCode> cells;
    // The same as edits of the text, in text order: one undo step.
    std::vector<CellEdit> edits;
    // One for each request, in the requests' order.
    std::vector<ScatterCount> counts;
};

// The layout of requests on area of grid (the whole field when none), located in text, for
// seed. A request that scatterRequestsRefusal refuses places nothing; a count above the
// cells is laid as far as it fits. Linear in the area's cells for each request, plus the
// spacing's square for each item laid.
[[nodiscard]] ScatterLayout scatter(const LocatedGrid& grid, std::u16string_view text,
                                    const std::optional<CellArea>& area,
                                    std::span<const ScatterRequest> requests, std::uint64_t seed);

// What was placed, one line a request in the requests' order («Код 30: поставлено 5 из 5.»);
// a refused request has no line.
[[nodiscard]] std::vector<std::string> scatterReport(std::span<const ScatterRequest> requests,
                                                     const ScatterLayout& layout);

} // namespace level
