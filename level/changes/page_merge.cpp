#include "level/changes/page_merge.h"

#include "level/changes/line_match.h"
#include "level/changes/placed_level.h"
#include "level/counted.h"
#include "level/grid/cell_edits.h"
#include "level/page_level/page_size_edits.h"
#include "page/page_sizes.h"
#include "strutil/utf16.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>

namespace level {
namespace {

constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
constexpr char16_t kMergedParagraphEnd = u'\u2029';

constexpr bool isLineBreak(char16_t c) noexcept
{
    return c == u'\n' || c == kMergedParagraphEnd;
}

// One of the texts with its level, where it holds one the editor reads.
struct SideText {
    std::u16string_view text;
    std::optional<PlacedLevel> level;
};

SideText sideText(std::u16string_view text, page::FieldSizes sizes)
{
    return {text, placedLevel(text, sizes)};
}

// A line of a text outside its level. The level's own line is the text before the level on
// its first line and the text after it on its last: the level's form does not change it.
struct Line {
    std::u16string_view text;
    std::u16string_view afterLevel;
    bool holdsLevel = false;
    std::u16string_view lineBreak; // the one that ends it; none for a text's last line
};

// A text's lines, numbered so that equal lines of the texts compared have equal numbers.
struct SideLines {
    std::vector<Line> lines;
    std::vector<int> ids;
    std::size_t levelIndex = kNoLine; // the level's line
    std::size_t levelLines = 1;       // the text's lines the level spans
};

class LineIds {
public:
    int of(const Line& line)
    {
        if (line.holdsLevel) {
            return m_levelLines.try_emplace({line.text, line.afterLevel}, -m_next++).first->second;
        }
        return m_lines.try_emplace(line.text, m_next++).first->second;
    }

private:
    std::unordered_map<std::u16string_view, int> m_lines;
    // The level's lines apart, so that no plain line can be taken for one.
    std::map<std::pair<std::u16string_view, std::u16string_view>, int> m_levelLines;
    int m_next = 1;
};

// The lines of text; its last one ends with lastBreak.
void appendMergedLines(std::u16string_view text, std::vector<Line>& lines,
                       std::u16string_view lastBreak = {})
{
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isLineBreak(text[at])) {
            lines.push_back({text.substr(start, at - start), {}, false, text.substr(at, 1)});
            start = at + 1;
        }
    }
    lines.push_back({text.substr(start), {}, false, lastBreak});
}

// The lines of side; withLevel: its level's lines as one.
SideLines linesOf(const SideText& side, bool withLevel, LineIds& ids)
{
    SideLines result;
    const std::u16string_view text = side.text;
    result.lines.reserve(
        1 + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isLineBreak)));
    if (!withLevel) {
        appendMergedLines(text, result.lines);
    } else {
        const TextSpan span = side.level->span;
        const std::size_t end = span.offset + span.length;
        std::size_t lineStart = span.offset;
        while (lineStart > 0 && !isLineBreak(text[lineStart - 1])) {
            --lineStart;
        }
        std::size_t lineEnd = end;
        while (lineEnd < text.size() && !isLineBreak(text[lineEnd])) {
            ++lineEnd;
        }
        if (lineStart > 0) {
            appendMergedLines(text.substr(0, lineStart - 1), result.lines,
                              text.substr(lineStart - 1, 1));
        }
        result.levelIndex = result.lines.size();
        result.lines.push_back({text.substr(lineStart, span.offset - lineStart),
                                text.substr(end, lineEnd - end), true, text.substr(lineEnd, 1)});
        result.levelLines += static_cast<std::size_t>(
            std::count_if(text.begin() + static_cast<std::ptrdiff_t>(lineStart),
                          text.begin() + static_cast<std::ptrdiff_t>(lineEnd), isLineBreak));
        if (lineEnd < text.size()) {
            appendMergedLines(text.substr(lineEnd + 1), result.lines);
        }
    }
    result.ids.reserve(result.lines.size());
    for (const Line& line : result.lines) {
        result.ids.push_back(ids.of(line));
    }
    return result;
}

// The 1-based line of side's text where lines[index] begins (index may be past the last).
std::size_t textLine(const SideLines& side, std::size_t index)
{
    const bool afterLevel = side.levelIndex != kNoLine && index > side.levelIndex;
    return index + 1 + (afterLevel ? side.levelLines - 1 : 0);
}

// The lines changed, added or removed between base and a side, match as matchLines gives it:
// a block of changed lines counts its longer side.
std::size_t changedLines(const std::vector<std::size_t>& match, std::size_t sideLines)
{
    std::size_t count = 0;
    std::size_t base = 0;
    std::size_t side = 0;
    for (std::size_t i = 0; i < match.size(); ++i) {
        if (match[i] != kUnmatched) {
            count += std::max(i - base, match[i] - side);
            base = i + 1;
            side = match[i] + 1;
        }
    }
    return count + std::max(match.size() - base, sideLines - side);
}

SideChanges changesOf(const SideText& base, const SideText& side, const SideLines& sideLines,
                      const std::vector<std::size_t>& match, bool withLevel)
{
    SideChanges changes;
    changes.lines = changedLines(match, sideLines.lines.size());
    if (withLevel) {
        const PlacedLevel& before = *base.level;
        const PlacedLevel& after = *side.level;
        if (before.width != after.width || before.height != after.height) {
            changes.resizedTo = after.sizes();
        } else {
            for (std::size_t i = 0; i < after.cells.size(); ++i) {
                changes.cells += after.cells[i] != before.cells[i] ? 1 : 0;
            }
        }
    }
    return changes;
}

SideChanges changesBetween(const SideText& base, const SideText& side)
{
    const bool withLevel = base.level && side.level;
    LineIds ids;
    const SideLines baseLines = linesOf(base, withLevel, ids);
    const SideLines sideLines = linesOf(side, withLevel, ids);
    return changesOf(base, side, sideLines, matchLines(baseLines.ids, sideLines.ids), withLevel);
}

// A line of the merged text: which side's, and which of its lines.
struct Pick {
    MergeSide side;
    std::size_t index;
};

bool sameRun(const std::vector<int>& a, std::size_t aBegin, std::size_t aEnd,
             const std::vector<int>& b, std::size_t bBegin, std::size_t bEnd)
{
    return aEnd - aBegin == bEnd - bBegin &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(aBegin),
                      a.begin() + static_cast<std::ptrdiff_t>(aEnd),
                      b.begin() + static_cast<std::ptrdiff_t>(bBegin));
}

// The three-way merge of the lines: runs every text keeps alike, between them blocks that one
// side changed, both changed alike, or both changed each its own way (a conflict).
// toMine and toTheirs: base's lines matched in mine's and theirs' (matchLines).
std::vector<Pick> mergedLines(const SideLines& base, const SideLines& mine, const SideLines& theirs,
                              const std::vector<std::size_t>& toMine,
                              const std::vector<std::size_t>& toTheirs, MergeSide onConflict,
                              std::vector<LineConflict>& conflicts)
{
    const std::size_t baseCount = base.ids.size();
    std::vector<Pick> picks;
    picks.reserve(mine.ids.size());
    std::size_t b = 0;
    std::size_t m = 0;
    std::size_t t = 0;
    for (;;) {
        while (b < baseCount && toMine[b] == m && toTheirs[b] == t) {
            picks.push_back({MergeSide::Mine, m});
            ++b;
            ++m;
            ++t;
        }
        if (b == baseCount && m == mine.ids.size() && t == theirs.ids.size()) {
            break;
        }
        // The block runs to the next base line both sides kept.
        std::size_t next = b;
        while (next < baseCount && (toMine[next] == kUnmatched || toTheirs[next] == kUnmatched)) {
            ++next;
        }
        const std::size_t mineEnd = next < baseCount ? toMine[next] : mine.ids.size();
        const std::size_t theirsEnd = next < baseCount ? toTheirs[next] : theirs.ids.size();
        const bool mineKept = sameRun(mine.ids, m, mineEnd, base.ids, b, next);
        const bool theirsKept = sameRun(theirs.ids, t, theirsEnd, base.ids, b, next);
        const bool alike = sameRun(mine.ids, m, mineEnd, theirs.ids, t, theirsEnd);
        MergeSide taken = mineKept && !theirsKept ? MergeSide::Theirs : MergeSide::Mine;
        if (!mineKept && !theirsKept && !alike) {
            conflicts.push_back({textLine(mine, m), textLine(theirs, t)});
            taken = onConflict;
        }
        const auto [from, to] =
            taken == MergeSide::Mine ? std::pair(m, mineEnd) : std::pair(t, theirsEnd);
        for (std::size_t i = from; i < to; ++i) {
            picks.push_back({taken, i});
        }
        b = next;
        m = mineEnd;
        t = theirsEnd;
    }
    return picks;
}

// A cell's digits as the grid writes them: two at least.
std::string gridCode(std::u16string_view digits)
{
    return (digits.size() == 1 ? "0" : "") + strutil::asciiText(digits);
}

// The merged level's cells: mine and theirs of one size, cell by cell against base.
std::vector<std::u16string> mergedCells(const PlacedLevel& base, const PlacedLevel& mine,
                                        const PlacedLevel& theirs, MergeSide onConflict,
                                        std::vector<CellConflict>& conflicts)
{
    // Where base lacks the cell (the field grew alike on both sides), no cell equals it.
    static const std::u16string kOffBase(1, u'\uFFFF');
    std::vector<std::u16string> cells(mine.cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t row = i / mine.width;
        const std::size_t column = i % mine.width;
        const std::u16string& m = mine.cells[i];
        const std::u16string& t = theirs.cells[i];
        const std::u16string& b = row < base.height && column < base.width
                                      ? base.cells[row * base.width + column]
                                      : kOffBase;
        if (m == t || t == b) {
            cells[i] = m;
        } else if (m == b) {
            cells[i] = t;
        } else {
            conflicts.push_back({row + 1, column + 1, gridCode(m), gridCode(t)});
            cells[i] = onConflict == MergeSide::Mine ? m : t;
        }
    }
    return cells;
}

// The merged level written in mine's form: mine's or theirs' own text where it is theirs
// alone, mine's grid with the digits of the cells that differ, or written anew.
std::u16string mergedLevelText(const SideText& mine, const SideText& theirs,
                               const std::vector<std::u16string>& cells, std::size_t width,
                               std::u16string_view rowBreak)
{
    const PlacedLevel& mineLevel = *mine.level;
    const PlacedLevel& theirsLevel = *theirs.level;
    const auto spanOf = [](const SideText& side) {
        return side.text.substr(side.level->span.offset, side.level->span.length);
    };
    if (width == mineLevel.width && cells == mineLevel.cells) {
        return std::u16string(spanOf(mine));
    }
    if (theirsLevel.form == mineLevel.form && width == theirsLevel.width &&
        cells == theirsLevel.cells) {
        return std::u16string(spanOf(theirs));
    }
    if (mineLevel.form == LevelForm::Grid && width == mineLevel.width &&
        cells.size() == mineLevel.cells.size()) {
        std::vector<CellEdit> edits;
        bool inPlace = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == mineLevel.cells[i]) {
                continue;
            }
            const TextSpan digits = mineLevel.digits[i];
            inPlace = digits.length > 0 && !cells[i].empty();
            if (!inPlace) {
                break;
            }
            edits.push_back({digits.offset - mineLevel.span.offset,
                             strutil::asciiText(mine.text.substr(digits.offset, digits.length)),
                             gridCode(cells[i])});
        }
        if (inPlace) {
            return applyEdits(spanOf(mine), edits);
        }
    }
    return writtenLevel(mineLevel.form, cells, width, rowBreak);
}

// The merge's level: its cells, and the side whose size it has.
struct LevelTaken {
    std::vector<std::u16string> cells;
    const SideText* sizeFrom = nullptr;
};

LevelTaken takenLevel(const std::array<SideText, 3>& sides, MergeSide onConflict, PageMerge& merge)
{
    const auto& [base, mine, theirs] = sides;
    const PlacedLevel& b = *base.level;
    const PlacedLevel& m = *mine.level;
    const PlacedLevel& t = *theirs.level;
    const auto same = [](const PlacedLevel& x, const PlacedLevel& y) {
        return x.sizes() == y.sizes() && x.cells == y.cells;
    };
    if (same(m, b)) {
        return {t.cells, &theirs};
    }
    if (m.sizes() == t.sizes()) {
        return {mergedCells(b, m, t, onConflict, merge.cellConflicts), &mine};
    }
    // A size changed on one side: the level is taken whole, unless the other side kept it.
    merge.levelConflict = !same(t, b);
    const SideText& side = !merge.levelConflict || onConflict == MergeSide::Mine ? mine : theirs;
    return {side.level->cells, &side};
}

// Where the level taken fits the poleLen and poleVs of its own side and the merged lines give
// others, they are written to fit it again (with an ins1() of the image row's form).
void keepPageSizes(std::u16string& text, const SideText& sizeFrom)
{
    const page::FieldSizes size = sizeFrom.level->sizes();
    if (page::assignedSizes(sizeFrom.text) != size) {
        return;
    }
    const std::optional<page::FieldSizes> assigned = page::assignedSizes(text);
    if (assigned && *assigned != size) {
        text = applyEdits(text, pageSizeEdits(text, size.width, size.height).edits);
    }
}

// The line break mine ends its lines with, and the one between a grid's rows.
std::pair<std::u16string, std::u16string> lineBreaks(const MergeTexts& texts)
{
    for (const std::u16string_view text : {texts.mine, texts.base, texts.theirs}) {
        const auto found = std::find_if(text.begin(), text.end(), isLineBreak);
        if (found != text.end()) {
            const std::u16string lineBreak(1, *found);
            const bool crLf = *found == u'\n' && found != text.begin() && *(found - 1) == u'\r';
            return {lineBreak, crLf ? std::u16string(u"\r\n") : lineBreak};
        }
    }
    return {std::u16string(1, kMergedParagraphEnd), std::u16string(1, kMergedParagraphEnd)};
}

// The merge of the three texts; withLevel: the level cell by cell and the lines around it.
// None where the merged lines would hold the level other than once (both sides moved it).
std::optional<PageMerge> merged(const MergeTexts& texts, const std::array<SideText, 3>& sides,
                                bool withLevel, MergeSide onConflict)
{
    const auto& [base, mine, theirs] = sides;
    LineIds ids;
    const SideLines baseLines = linesOf(base, withLevel, ids);
    const SideLines mineLines = linesOf(mine, withLevel, ids);
    const SideLines theirsLines = linesOf(theirs, withLevel, ids);
    const std::vector<std::size_t> toMine = matchLines(baseLines.ids, mineLines.ids);
    const std::vector<std::size_t> toTheirs = matchLines(baseLines.ids, theirsLines.ids);
    PageMerge merge;
    const std::vector<Pick> picks = mergedLines(baseLines, mineLines, theirsLines, toMine, toTheirs,
                                                onConflict, merge.lineConflicts);
    const auto lineOf = [&](const Pick& pick) -> const Line& {
        return pick.side == MergeSide::Mine ? mineLines.lines[pick.index]
                                            : theirsLines.lines[pick.index];
    };
    if (withLevel && std::count_if(picks.begin(), picks.end(), [&](const Pick& pick) {
                         return lineOf(pick).holdsLevel;
                     }) != 1) {
        return std::nullopt;
    }
    const auto [lineBreak, rowBreak] = lineBreaks(texts);

    std::u16string level;
    LevelTaken taken;
    if (withLevel) {
        taken = takenLevel(sides, onConflict, merge);
        level = mergedLevelText(mine, theirs, taken.cells, taken.sizeFrom->level->width, rowBreak);
    }

    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (i > 0) {
            // A line that was its text's last and has one after it now takes mine's break.
            const std::u16string_view ended = lineOf(picks[i - 1]).lineBreak;
            merge.text.append(ended.empty() ? std::u16string_view(lineBreak) : ended);
        }
        const Line& line = lineOf(picks[i]);
        merge.text.append(line.text);
        if (line.holdsLevel) {
            merge.text.append(level);
            merge.text.append(line.afterLevel);
        }
    }
    if (withLevel && (mine.level->sizes() != base.level->sizes() ||
                      theirs.level->sizes() != base.level->sizes())) {
        keepPageSizes(merge.text, *taken.sizeFrom);
    }
    // Line by line alone, a side may still hold a level the base holds too.
    merge.mine =
        withLevel ? changesOf(base, mine, mineLines, toMine, true) : changesBetween(base, mine);
    merge.theirs = withLevel ? changesOf(base, theirs, theirsLines, toTheirs, true)
                             : changesBetween(base, theirs);
    return merge;
}

} // namespace

PageMerge mergePages(const MergeTexts& texts, page::FieldSizes sizes, MergeSide onConflict)
{
    const std::array<SideText, 3> sides = {sideText(texts.base, sizes), sideText(texts.mine, sizes),
                                           sideText(texts.theirs, sizes)};
    const bool withLevel = sides[0].level && sides[1].level && sides[2].level;
    if (withLevel) {
        if (auto merge = merged(texts, sides, true, onConflict)) {
            return std::move(*merge);
        }
    }
    return *merged(texts, sides, false, onConflict);
}

SideChanges sideChanges(std::u16string_view base, std::u16string_view side, page::FieldSizes sizes)
{
    return changesBetween(sideText(base, sizes), sideText(side, sizes));
}

std::string changesSaid(MergeSide side, const SideChanges& changes)
{
    std::vector<std::string> parts;
    if (changes.resizedTo) {
        parts.push_back("новый размер уровня " + std::to_string(changes.resizedTo->width) + " × " +
                        std::to_string(changes.resizedTo->height));
    } else if (changes.cells > 0) {
        parts.push_back(counted(changes.cells, "клетка уровня", "клетки уровня", "клеток уровня"));
    }
    if (changes.lines > 0) {
        parts.push_back(
            counted(changes.lines, "строка вне уровня", "строки вне уровня", "строк вне уровня"));
    }
    std::string text = side == MergeSide::Mine ? "Ваши изменения: " : "Изменения на диске: ";
    if (parts.empty()) {
        return text + "нет";
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += i + 1 == parts.size() ? " и " : ", ";
        }
        text += parts[i];
    }
    return text;
}

std::string conflictsSaid(const PageMerge& merge)
{
    std::string text = "Обе стороны изменили одно и то же по-разному:";
    const auto codeOf = [](const std::string& code) { return code.empty() ? "нет" : code; };
    std::size_t said = 0;
    if (merge.levelConflict) {
        text += "\n— весь уровень: размер поля изменён";
        ++said;
    }
    const std::size_t all = said + merge.cellConflicts.size() + merge.lineConflicts.size();
    for (const CellConflict& cell : merge.cellConflicts) {
        if (said == kMostConflictsSaid) {
            break;
        }
        text += "\n— клетка " + std::to_string(cell.row) + ":" + std::to_string(cell.column) +
                ": у вас " + codeOf(cell.mine) + ", на диске " + codeOf(cell.theirs);
        ++said;
    }
    for (const LineConflict& lines : merge.lineConflicts) {
        if (said == kMostConflictsSaid) {
            break;
        }
        text += "\n— строка " + std::to_string(lines.mineLine) + " у вас, " +
                std::to_string(lines.theirsLine) + " на диске";
        ++said;
    }
    if (all > said) {
        text += "\n… и ещё " + std::to_string(all - said);
    }
    return text;
}

} // namespace level
