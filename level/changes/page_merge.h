#pragma once

#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A page changed both in the editor and on disk since the editor last read or wrote it: what
// each side changed, and the three-way merge of the two, cell by cell in the level and line
// by line around it.
namespace level {

// The texts as the text area's document holds them: UTF-16, lines ended by U+2029 (or '\n';
// a CR before it belongs to its line). Each may hold the level as a grid or an array.
struct MergeTexts {
    std::u16string_view base;   // the page as the editor last read or wrote it
    std::u16string_view mine;   // the editor's text
    std::u16string_view theirs; // the page on disk now
};

enum class MergeSide : unsigned char { Mine, Theirs };

// What one side changed against the base.
struct SideChanges {
    std::size_t cells = 0; // cells of the level whose code differs (same size only)
    std::optional<page::FieldSizes> resizedTo; // the level's size, where it differs
    // Lines outside the level changed, added or removed (a line changed counts once). Where
    // the base or the side holds no level the editor reads, every line counts as such.
    std::size_t lines = 0;

    [[nodiscard]] bool any() const noexcept { return cells > 0 || resizedTo || lines > 0; }
    friend bool operator==(const SideChanges&, const SideChanges&) = default;
};

// A cell both sides changed, each to its own code: 1-based, the codes as the grid writes
// them (ASCII; empty where a short row lacks the cell).
struct CellConflict {
    std::size_t row = 0;
    std::size_t column = 0;
    std::string mine;
    std::string theirs;

    friend bool operator==(const CellConflict&, const CellConflict&) = default;
};

// Lines both sides changed, each its own way: where they begin in each text, 1-based, as the
// text numbers its lines (a grid's rows counted); where a side removed them, the line after.
struct LineConflict {
    std::size_t mineLine = 0;
    std::size_t theirsLine = 0;

    friend bool operator==(const LineConflict&, const LineConflict&) = default;
};

struct PageMerge {
    // The merged text, lines ended as mine ends them, the level written in mine's form (a
    // grid where mine holds one, else an array); each conflict resolved by onConflict.
    std::u16string text;
    SideChanges mine;
    SideChanges theirs;
    // The level's size changed, and the other side changed the level too: the whole level is
    // one conflict, taken from one side (with poleLen, poleVs and ins1() to fit it).
    bool levelConflict = false;
    std::vector<CellConflict> cellConflicts; // in field order
    std::vector<LineConflict> lineConflicts; // in text order

    [[nodiscard]] bool hasConflicts() const noexcept
    {
        return levelConflict || !cellConflicts.empty() || !lineConflicts.empty();
    }
};

// The three-way merge of texts: a cell or a line changed on one side only takes that side's
// change, one changed alike on both is taken once, and one changed differently on both is a
// conflict, resolved by onConflict (call again with the other side to take it instead).
// sizes: the size settings, which split an array where its page sets no poleLen and poleVs.
// Where one of the texts holds no level the editor reads, they merge line by line alone.
[[nodiscard]] PageMerge mergePages(const MergeTexts& texts, page::FieldSizes sizes,
                                   MergeSide onConflict = MergeSide::Mine);

// What side changed against base (as in mergePages): what «Перечитать» drops of the
// editor's text, or what another program wrote to the page.
[[nodiscard]] SideChanges sideChanges(std::u16string_view base, std::u16string_view side,
                                      page::FieldSizes sizes);

// The changes of one side in a line (UTF-8): «Ваши изменения: 3 клетки уровня и 2 строки вне
// уровня» for mine, «Изменения на диске: …» for theirs; «… нет» where there are none.
[[nodiscard]] std::string changesSaid(MergeSide side, const SideChanges& changes);

// The conflicts of merge in lines (UTF-8), the first kMostConflictsSaid of them with the
// cell's row and column or the lines' numbers, and how many more there are.
inline constexpr std::size_t kMostConflictsSaid = 20;
[[nodiscard]] std::string conflictsSaid(const PageMerge& merge);

} // namespace level
