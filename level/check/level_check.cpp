#include "level/check/level_check.h"

#include "level/cells/cell_digits.h"
#include "level/cells/cell_kind.h"
#include "level/check/check_messages.h"
#include "level/check/page_findings.h"
#include "level/check/shadow_findings.h"
#include "level/field/edge_cells.h"
#include "level/grid/cell_edits.h"
#include "level/page_level/ins1_form.h"
#include "page/page_sizes.h"

#include <array>

namespace level {
namespace {

namespace text = check_messages;

constexpr int kFreeSpace = 1;
constexpr std::size_t kBurrowsRecommended = 5;
constexpr std::size_t kBigBugSide = 3;
// More big bugs than this are counted, not named.
constexpr std::size_t kNamedBigBugs = 5;

// A number above 99 is no code; a position the field lacks holds none either.
constexpr int kNoCode = -1;
constexpr int kOffTheField = -2;

struct Picture {
    const Stamp& stamp;
    std::string_view name;
};

constexpr std::array<Picture, 3> kPictures = {{
    {kBigStone, text::kBigStone},
    {kBigPuddleOne, text::kBigPuddleOne},
    {kBigPuddleTwo, text::kBigPuddleTwo},
}};

std::string layoutOf(const Stamp& stamp)
{
    const auto& c = stamp.codes;
    return std::to_string(c[0][0]) + " " + std::to_string(c[0][1]) + " над " +
           std::to_string(c[1][0]) + " " + std::to_string(c[1][1]);
}

// The grid's codes read once, row by row, counting the big bugs and the burrows.
class Field {
public:
    Field(const LocatedGrid& grid, std::u16string_view source) : m_grid(grid)
    {
        m_cells.resize(grid.rows.size());
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            m_cells[r].reserve(grid.rows[r].cells.size());
            for (std::size_t c = 0; c < grid.rows[r].cells.size(); ++c) {
                const int code = joinedCode(cellDigits(grid, {r, c}, source)).value_or(kNoCode);
                m_cells[r].push_back(code);
                const CellKind kind = classifyCellCode(code).kind;
                if (kind == CellKind::BigBug) {
                    if (m_bigBugs < kNamedBigBugs) {
                        m_namedBigBugs.push_back({code, r + 1, c + 1});
                    }
                    ++m_bigBugs;
                }
                m_burrows += kind == CellKind::Burrow ? 1 : 0;
            }
        }
    }

    [[nodiscard]] std::size_t height() const noexcept { return m_cells.size(); }
    [[nodiscard]] std::size_t width(std::size_t row) const noexcept { return m_cells[row].size(); }
    [[nodiscard]] int at(std::size_t row, std::size_t column) const noexcept
    {
        if (row >= m_cells.size() || column >= m_cells[row].size()) {
            return kOffTheField;
        }
        return m_cells[row][column];
    }
    // Whether the cell's code is written with more than two digits, as "007".
    [[nodiscard]] bool padded(std::size_t row, std::size_t column) const noexcept
    {
        return m_grid.rows[row].cells[column].length > 2 && m_cells[row][column] != kNoCode;
    }
    [[nodiscard]] std::size_t bigBugs() const noexcept { return m_bigBugs; }
    // The first of them, in field order.
    [[nodiscard]] const std::vector<text::BigBugPlace>& namedBigBugs() const noexcept
    {
        return m_namedBigBugs;
    }
    [[nodiscard]] std::size_t burrows() const noexcept { return m_burrows; }
    [[nodiscard]] const LocatedGrid& grid() const noexcept { return m_grid; }

private:
    const LocatedGrid& m_grid;
    std::vector<std::vector<int>> m_cells; // the code the join writes, or kNoCode
    std::size_t m_bigBugs = 0;
    std::vector<text::BigBugPlace> m_namedBigBugs;
    std::size_t m_burrows = 0;
};

} // namespace

void checkPageSizes(const page::FieldSizes& page, const page::SizeRanges& ranges,
                    std::vector<Finding>& findings)
{
    if (!ranges.width.holds(page.width)) {
        findings.push_back({CheckRule::PageSizesOutOfRange, Severity::Warning, 0, 0,
                            text::pageWidthOutOfRange(page.width, ranges.width)});
    }
    if (!ranges.height.holds(page.height)) {
        findings.push_back({CheckRule::PageSizesOutOfRange, Severity::Warning, 0, 0,
                            text::pageHeightOutOfRange(page.height, ranges.height)});
    }
}

namespace {

void checkWholeField(const Field& field, std::u16string_view source, page::FieldSizes settings,
                     std::optional<page::FieldSizes> page, std::optional<page::SizeRanges> ranges,
                     std::vector<Finding>& findings)
{
    auto add = [&findings](CheckRule rule, Severity severity, std::size_t row, std::string t) {
        findings.push_back({rule, severity, row, 0, std::move(t)});
    };
    if (field.bigBugs() == 0) {
        add(CheckRule::NoBigBug, Severity::Error, 0, text::noBigBug());
    } else if (field.bigBugs() > 1) {
        // Found at the second: the first is where the level's bug most likely stands.
        const text::BigBugPlace& second = field.namedBigBugs()[1];
        findings.push_back({CheckRule::MoreThanOneBigBug, Severity::Warning, second.row,
                            second.column,
                            text::moreThanOneBigBug(field.bigBugs(), field.namedBigBugs())});
    }
    if (field.burrows() == 0) {
        add(CheckRule::Burrows, Severity::Error, 0, text::noBurrow());
    } else if (field.burrows() < kBurrowsRecommended) {
        add(CheckRule::Burrows, Severity::Note, 0, text::fewBurrows(field.burrows()));
    }
    for (std::size_t r = 0; r < field.height(); ++r) {
        if (field.width(r) != static_cast<std::size_t>(settings.width)) {
            add(CheckRule::Shape, Severity::Error, r + 1,
                text::rowOfOtherWidth(r + 1, field.width(r), settings.width));
            break;
        }
    }
    if (field.height() != static_cast<std::size_t>(settings.height)) {
        add(CheckRule::Shape, Severity::Error, 0,
            text::otherNumberOfRows(field.height(), settings.height));
    }
    const std::size_t width = field.grid().width();
    if (page && (width != static_cast<std::size_t>(page->width) ||
                 field.height() != static_cast<std::size_t>(page->height))) {
        add(CheckRule::SizeChanged, Severity::Note, 0,
            text::sizeChanged(width, field.height(), page->width, page->height,
                              findIns1(source).form));
    }
    if (page && ranges) {
        checkPageSizes(*page, *ranges, findings);
    }
}

std::optional<std::string> bigBugFault(const Field& field, std::size_t r, std::size_t c, int code)
{
    bool free = true;
    for (std::size_t dr = 0; dr < kBigBugSide; ++dr) {
        for (std::size_t dc = 0; dc < kBigBugSide; ++dc) {
            const int other = field.at(r + dr, c + dc);
            if (other == kOffTheField) {
                return text::bigBugOffTheField(code);
            }
            free = free && ((dr == 0 && dc == 0) || other == kFreeSpace);
        }
    }
    if (!free) {
        return text::bigBugWithoutRoom(code);
    }
    return std::nullopt;
}

// What is wrong where code at (r, c) is a quarter of a 2 x 2 picture whose other quarters
// do not stand in their places around it.
std::optional<std::string> pictureFault(const Field& field, std::size_t r, std::size_t c, int code)
{
    for (const Picture& picture : kPictures) {
        const auto& codes = picture.stamp.codes;
        for (std::size_t qr = 0; qr < 2; ++qr) {
            for (std::size_t qc = 0; qc < 2; ++qc) {
                if (codes[qr][qc] != code) {
                    continue;
                }
                bool whole = r >= qr && c >= qc;
                for (std::size_t i = 0; whole && i < 2; ++i) {
                    for (std::size_t j = 0; whole && j < 2; ++j) {
                        whole = field.at(r - qr + i, c - qc + j) == codes[i][j];
                    }
                }
                if (whole) {
                    return std::nullopt;
                }
                return text::brokenPicture(picture.name, code, layoutOf(picture.stamp));
            }
        }
    }
    return std::nullopt;
}

std::string digitsAt(const LocatedGrid& grid, std::u16string_view source, std::size_t r,
                     std::size_t c)
{
    const auto digits = cellDigits(grid, {r, c}, source);
    return {digits.begin(), digits.end()}; // ASCII digits, one code unit each
}

// What is wrong where (r, c) is the first or the last cell and does not hold its marker.
std::optional<std::string> edgeCellFault(const LocatedGrid& grid, std::u16string_view source,
                                         std::size_t r, std::size_t c)
{
    const CellPosition cell{r, c};
    // A level in array form writes its markers as the join does: "2" and "4".
    const std::size_t padding = grid.arrayForm ? 1 : 0;
    if (cell == firstCellOf(grid)) {
        const std::string digits = digitsAt(grid, source, r, c);
        if (digits != kFirstCellDigits.substr(padding)) {
            return text::firstCellNotMarker(digits);
        }
    }
    if (cell == lastCellOf(grid)) {
        const std::string digits = digitsAt(grid, source, r, c);
        if (digits != kLastCellDigits.substr(padding)) {
            return text::lastCellNotMarker(digits);
        }
    }
    return std::nullopt;
}

void checkCells(const Field& field, std::u16string_view source, std::vector<Finding>& findings)
{
    for (std::size_t r = 0; r < field.height(); ++r) {
        for (std::size_t c = 0; c < field.width(r); ++c) {
            auto add = [&](CheckRule rule, Severity severity, std::string t) {
                findings.push_back({rule, severity, r + 1, c + 1, std::move(t)});
            };
            if (auto fault = edgeCellFault(field.grid(), source, r, c)) {
                add(CheckRule::EdgeCells, Severity::Error, std::move(*fault));
            }
            const int code = field.at(r, c);
            if (code == kNoCode) {
                add(CheckRule::CodesWithoutMeaning, Severity::Error,
                    text::numberAbove99(digitsAt(field.grid(), source, r, c)));
                continue;
            }
            if (field.padded(r, c)) {
                add(CheckRule::CodesWithoutMeaning, Severity::Warning,
                    text::leadingZeros(digitsAt(field.grid(), source, r, c), code));
            }
            switch (classifyCellCode(code).kind) {
            case CellKind::Wall:
                if (auto note = shadowFinding(field.grid(), {r, c}, source)) {
                    add(CheckRule::WallShadow, Severity::Note, std::move(*note));
                }
                break;
            case CellKind::BigBug:
                if (auto fault = bigBugFault(field, r, c, code)) {
                    add(CheckRule::BigBugWithoutRoom, Severity::Error, std::move(*fault));
                }
                break;
            case CellKind::NotToBePlaced:
                add(CheckRule::CodesTheGameMakes, Severity::Error, text::codeTheGameMakes(code));
                break;
            case CellKind::NoMeaning:
                add(CheckRule::CodesWithoutMeaning, Severity::Warning,
                    text::codeWithoutMeaning(code));
                break;
            case CellKind::BigStone:
            case CellKind::Water:
                if (auto fault = pictureFault(field, r, c, code)) {
                    add(CheckRule::BrokenPicture, Severity::Warning, std::move(*fault));
                }
                break;
            default:
                break;
            }
        }
    }
}

} // namespace

std::optional<page::FieldSizes> pageFieldSizes(std::u16string_view source)
{
    return page::assignedSizes(source);
}

std::vector<Finding> checkLevel(const LocatedGrid& grid, std::u16string_view source,
                                page::FieldSizes settings, std::optional<page::FieldSizes> page,
                                std::size_t linesAddedBySplit,
                                std::optional<page::SizeRanges> ranges)
{
    std::vector<Finding> findings;
    if (grid.empty()) {
        return findings;
    }
    const Field field(grid, source);
    checkWholeField(field, source, settings, page, ranges, findings);
    checkPage(source, grid, LineNaming{grid.lastLine() + 1, linesAddedBySplit}, findings);
    checkCells(field, source, findings);
    return findings;
}

std::string checkSummary(const std::vector<Finding>& findings)
{
    std::array<std::size_t, 3> counts{};
    for (const Finding& finding : findings) {
        ++counts[static_cast<std::size_t>(finding.severity)];
    }
    return check_messages::summary(counts[0], counts[1], counts[2]);
}

} // namespace level
