/*
 * Scatters requested items over a level's free cells at random. Field builds a map of free cells:
 * only code 1 inside the area counts, and big-bug squares and the edge cells are taken. Scatterer
 * lays the requests one by one on that shared map, so later requests see the cells earlier ones
 * took. scatter lays big footprints first, each request drawing from its own stream derived from
 * the seed and its index. It then sorts the placed cells row by row and turns them into edits with
 * placeCodes. The refusal functions check requests beforehand, and scatterReport turns the counts
 * into status lines.
 */
#include "level/field/scatter.h"

#include "level/changes/level_codes.h"
#include "level/field/edge_cells.h"
#include "level/field/scatter_codes.h"
#include "level/field/scatter_messages.h"
#include "level/field/seeded_random.h"
#include "level/region/mirror_codes.h"

#include <algorithm>
#include <numeric>

namespace level {
namespace {

namespace text = scatter_messages;

constexpr int kFreeToScatter = 1;

// The cells of area (the whole field when none) that the grid has.
std::size_t cellsOf(const LocatedGrid& grid, const std::optional<CellArea>& area)
{
    // Counts per row, clipped to that row's own length: area columns 2–5 on a row of 4 cells give
    // last = 3 and 2 cells.
    std::size_t cells = 0;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        const std::size_t size = grid.rows[row].cells.size();
        if (!area) {
            cells += size;
        } else if (area->topLeft.row <= row && row <= area->bottomRight.row &&
                   area->topLeft.column < size) {
            const std::size_t last = std::min(size - 1, area->bottomRight.column);
            cells += last >= area->topLeft.column ? last - area->topLeft.column + 1 : 0;
        }
    }
    return cells;
}

// Checks one request: its code first, then its spacing against kMostSpacing.
std::optional<std::string> requestRefusal(const ScatterRequest& request)
{
    if (auto refusal = scatterCodeRefusal(request.code)) {
        return refusal;
    }
    if (request.spacing > kMostSpacing) {
        return text::spacingAboveMost(request.code, request.spacing, kMostSpacing);
    }
    return std::nullopt;
}

// The field as the scatter sees it: which cells an item may still take.
class Field {
public:
    Field(const LocatedGrid& grid, std::u16string_view source, const std::optional<CellArea>& area)
    {
        const LevelCodes codes = levelCodes(grid, source);
        m_width = codes.width;
        m_height = codes.height;
        // Every cell starts taken; only cells inside the bounds whose code is 1 are freed.
        m_free.assign(m_width * m_height, 0);
        // An empty level stops here, before the whole-field area is built from m_height - 1 and
        // m_width - 1, which would wrap.
        if (m_free.empty()) {
            return;
        }
        const CellArea whole{{0, 0}, {m_height - 1, m_width - 1}};
        const CellArea bounds = area.value_or(whole);
        // The loops clamp the area's bottom and right to the field; an area that starts off the
        // field frees nothing.
        for (std::size_t row = bounds.topLeft.row;
             row <= std::min(bounds.bottomRight.row, m_height - 1); ++row) {
            for (std::size_t column = bounds.topLeft.column;
                 column <= std::min(bounds.bottomRight.column, m_width - 1); ++column) {
                m_free[indexOf(row, column)] = codes.at({row, column}) == kFreeToScatter ? 1 : 0;
            }
        }
        // Each big-bug cell takes the kBigBugCells square from it as its top-left, clipped at the
        // field's edge by take.
        for (std::size_t index = 0; index < codes.cells.size(); ++index) {
            const int code = codes.cells[index];
            if (code == kBigBugUp || code == kBigBugDown) {
                m_bigBug = true;
                take(index / m_width, index % m_width, kBigBugCells);
            }
        }
        // The first and last cells are taken, so no item lands on the markers.
        for (const auto edge : {firstCellOf(grid), lastCellOf(grid)}) {
            if (edge) {
                take(edge->row, edge->column, 1);
            }
        }
    }

    [[nodiscard]] std::size_t width() const noexcept { return m_width; }
    [[nodiscard]] std::size_t height() const noexcept { return m_height; }
    [[nodiscard]] bool hasBigBug() const noexcept { return m_bigBug; }
    [[nodiscard]] std::size_t indexOf(std::size_t row, std::size_t column) const noexcept
    {
        return row * m_width + column;
    }

    // Whether the side x side cells from (row, column) are all free and on the field.
    [[nodiscard]] bool fits(std::size_t row, std::size_t column, std::size_t side) const noexcept
    {
        // The bounds are checked before the squares are looked at, so indexOf never leaves m_free.
        if (row + side > m_height || column + side > m_width) {
            return false;
        }
        for (std::size_t r = row; r < row + side; ++r) {
            for (std::size_t c = column; c < column + side; ++c) {
                if (m_free[indexOf(r, c)] == 0) {
                    return false;
                }
            }
        }
        return true;
    }

    // Marks the side x side cells from (row, column) as taken, those on the field.
    void take(std::size_t row, std::size_t column, std::size_t side) noexcept
    {
        // The min clipping lets a square that hangs over the edge mark only its on-field part.
        for (std::size_t r = row; r < std::min(row + side, m_height); ++r) {
            for (std::size_t c = column; c < std::min(column + side, m_width); ++c) {
                m_free[indexOf(r, c)] = 0;
            }
        }
    }

private:
    std::size_t m_width = 0;
    std::size_t m_height = 0;
    // One byte per cell in row-major order: 1 for free, 0 for taken.
    std::vector<unsigned char> m_free;
    bool m_bigBug = false;
};

// Lays the requests one after another on one field, keeping its buffers between them.
class Scatterer {
public:
    Scatterer(Field& field, std::uint64_t seed) : m_field(field), m_seed(seed) {}

    // Lays request number index (its sequence's number) and says how many it placed.
    ScatterCount lay(const ScatterRequest& request, std::size_t index,
                     std::vector<PlacedCode>& cells)
    {
        ScatterCount count{.asked = request.count};
        // A count of zero places nothing and reports no shortfall.
        if (request.count == 0) {
            return count;
        }
        const Footprint footprint = footprintOf(request.code);
        const bool bigBug = footprint == Footprint::BigBug;
        // Only one big bug is allowed: it is refused when the level already has one or an earlier
        // request laid one.
        if (bigBug && (m_field.hasBigBug() || m_bigBugLaid)) {
            count.shortfall = m_field.hasBigBug() ? Shortfall::BigBugOnField : Shortfall::OneBigBug;
            return count;
        }
        // A big-bug request places at most one, whatever count it asks.
        const std::size_t wanted = bigBug ? 1 : request.count;
        count.placed = place(request, footprint, wanted, index, cells);
        m_bigBugLaid = m_bigBugLaid || (bigBug && count.placed > 0);
        if (count.placed < count.asked) {
            // A big bug that got its one place but asked for more reports OneBigBug; any other
            // shortfall is NoRoom.
            count.shortfall =
                bigBug && count.placed == wanted ? Shortfall::OneBigBug : Shortfall::NoRoom;
        }
        return count;
    }

private:
    std::size_t place(const ScatterRequest& request, Footprint footprint, std::size_t wanted,
                      std::size_t index, std::vector<PlacedCode>& cells)
    {
        const std::size_t side = sideOf(footprint);
        const std::size_t width = m_field.width();
        m_places.clear();
        // Candidates are every top-left where the footprint fits on the map as it stands before
        // this request.
        for (std::size_t row = 0; row + side <= m_field.height(); ++row) {
            for (std::size_t column = 0; column + side <= width; ++column) {
                if (m_field.fits(row, column, side)) {
                    m_places.push_back(m_field.indexOf(row, column));
                }
            }
        }
        const bool spaced = request.spacing > 1;
        if (spaced) {
            // m_tooNear is reset for each request, so spacing applies only between items of the
            // same request.
            m_tooNear.assign(width * m_field.height(), 0);
        }
        const std::optional<Stamp> picture = pictureFrom(request.code);
        // The stream depends on the seed and the request's index, not on the order in which
        // requests are laid.
        SeededRandom random(streamSeed(m_seed, index));
        std::size_t placed = 0;
        for (std::size_t next = 0; next < m_places.size() && placed < wanted; ++next) {
            // Fisher-Yates, one draw a place tried.
            std::swap(m_places[next], m_places[next + random.below(m_places.size() - next)]);
            const std::size_t at = m_places[next];
            const std::size_t row = at / width;
            const std::size_t column = at % width;
            // fits is checked again because items already placed by this request may have taken
            // cells since the list was built.
            if (!m_field.fits(row, column, side) || (spaced && m_tooNear[at] != 0)) {
                continue;
            }
            // A picture writes its 2 × 2 codes into four cells; any other code fills one cell.
            if (picture) {
                for (std::size_t r = 0; r < 2; ++r) {
                    for (std::size_t c = 0; c < 2; ++c) {
                        cells.push_back({{row + r, column + c}, picture->codes[r][c]});
                    }
                }
            } else {
                cells.push_back({{row, column}, request.code});
            }
            m_field.take(row, column, side);
            if (spaced) {
                // Spacing 3 for a single cell (side 1) gives a reach of 2: top-lefts within 2 rows
                // and columns are marked.
                keepAway(row, column, request.spacing + side - 2);
            }
            ++placed;
        }
        return placed;
    }

    // Marks the places whose items would stand nearer than the spacing to the item at
    // (row, column): those within reach rows and columns of it.
    void keepAway(std::size_t row, std::size_t column, std::size_t reach)
    {
        const std::size_t width = m_field.width();
        const std::size_t lastRow = std::min(row + reach, m_field.height() - 1);
        const std::size_t lastColumn = std::min(column + reach, width - 1);
        // Subtracting min(row, reach) clamps at row 0 without unsigned wrap; the column start is
        // clamped the same way.
        for (std::size_t r = row - std::min(row, reach); r <= lastRow; ++r) {
            const std::size_t first = m_field.indexOf(r, column - std::min(column, reach));
            // Each row's marked places form one contiguous run, from the first column through
            // lastColumn inclusive.
            std::fill(m_tooNear.begin() + static_cast<std::ptrdiff_t>(first),
                      m_tooNear.begin() +
                          static_cast<std::ptrdiff_t>(m_field.indexOf(r, lastColumn) + 1),
                      1);
        }
    }

    Field& m_field;
    std::uint64_t m_seed;
    bool m_bigBugLaid = false;
    std::vector<std::size_t> m_places;
    std::vector<unsigned char> m_tooNear;
};

} // namespace

std::optional<std::string> scatterRequestsRefusal(std::span<const ScatterRequest> requests)
{
    if (requests.empty()) {
        return text::noRequests();
    }
    if (requests.size() > kMostScatterRequests) {
        return text::tooManyRequests(requests.size(), kMostScatterRequests);
    }
    // The first refusal in list order is returned.
    for (const ScatterRequest& request : requests) {
        if (auto refusal = requestRefusal(request)) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::optional<std::string> scatterRefusal(const LocatedGrid& grid,
                                          const std::optional<CellArea>& area,
                                          std::span<const ScatterRequest> requests)
{
    if (auto refusal = scatterRequestsRefusal(requests)) {
        return refusal;
    }
    const std::size_t cells = cellsOf(grid, area);
    for (const ScatterRequest& request : requests) {
        // The count is compared with all cells of the area or field, not only the free ones.
        if (request.count > cells) {
            return text::countAboveCells(request.code, request.count, cells, area.has_value());
        }
    }
    return std::nullopt;
}

ScatterLayout scatter(const LocatedGrid& grid, std::u16string_view text,
                      const std::optional<CellArea>& area, std::span<const ScatterRequest> requests,
                      std::uint64_t seed)
{
    ScatterLayout layout;
    layout.counts.resize(requests.size());
    // The big bug first, then the pictures, then the single cells; in their order within each.
    std::vector<std::size_t> order(std::min(requests.size(), kMostScatterRequests));
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto sideOfRequest = [requests](std::size_t index) {
        return sideOf(footprintOf(requests[index].code));
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sideOfRequest(a) > sideOfRequest(b);
    });
    // Requests past the limit are recorded as refused without being laid.
    for (std::size_t index = order.size(); index < requests.size(); ++index) {
        layout.counts[index] = {.asked = requests[index].count,
                                .shortfall = Shortfall::RefusedRequest};
    }

    Field field(grid, text, area);
    Scatterer scatterer(field, seed);
    for (const std::size_t index : order) {
        const ScatterRequest& request = requests[index];
        // A request that fails its own check is recorded as refused while the others are still
        // laid.
        layout.counts[index] =
            requestRefusal(request)
                ? ScatterCount{.asked = request.count, .shortfall = Shortfall::RefusedRequest}
                : scatterer.lay(request, index, layout.cells);
    }
    // Sorts the placed cells by row, then by column, whatever order the requests were laid in.
    std::sort(layout.cells.begin(), layout.cells.end(),
              [](const PlacedCode& a, const PlacedCode& b) {
                  return a.position.row != b.position.row ? a.position.row < b.position.row
                                                          : a.position.column < b.position.column;
              });
    layout.edits = placeCodes(grid, layout.cells, text);
    return layout;
}

std::vector<std::string> scatterReport(std::span<const ScatterRequest> requests,
                                       const ScatterLayout& layout)
{
    std::vector<std::string> lines;
    // Stops at the shorter of the two lists, so a layout with fewer counts than requests is not
    // read past its end.
    for (std::size_t index = 0; index < requests.size() && index < layout.counts.size(); ++index) {
        const int code = requests[index].code;
        const ScatterCount& count = layout.counts[index];
        switch (count.shortfall) {
        case Shortfall::None:
            lines.push_back(text::placedAll(code, count.placed));
            break;
        case Shortfall::NoRoom:
            lines.push_back(text::placedNoRoom(code, count.asked, count.placed));
            break;
        case Shortfall::BigBugOnField:
            lines.push_back(text::placedNoBugWhereOneIs(code, count.asked));
            break;
        case Shortfall::OneBigBug:
            lines.push_back(text::placedOneBug(code, count.asked, count.placed));
            break;
        // Refused requests get no line.
        case Shortfall::RefusedRequest:
            break;
        }
    }
    return lines;
}

} // namespace level
