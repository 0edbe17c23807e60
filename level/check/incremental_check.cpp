/*
 * Keeps the level check's list of findings up to date across edits, in three stretches: whole
 * field, page, then each row's cell findings. checkAll builds the list from scratch and remembers
 * each stretch's length, each row's line offset and whether its line holds text after its cells.
 * recheck uses that state to redo only what an edit can change. keepsRows decides whether recheck
 * may do so, else it falls back to checkAll with the last settings. replace applies every change
 * to m_findings and records it as a FindingsSplice, skipping stretches that came out equal.
 */
#include "level/check/incremental_check.h"

#include "level/check/cell_findings.h"
#include "level/check/field_findings.h"
#include "level/check/page_findings.h"

#include <algorithm>
#include <iterator>

namespace level {
namespace {

// Whether the row's line holds more than its cells and blanks: what follows the end of the
// field ("999") where it stands in the row.
bool holdsMoreThanCells(const LocatedGrid& grid, std::size_t row, std::u16string_view text)
{
    // The row is taken to hold at least one cell.
    const LocatedRow& located = grid.rows[row];
    const GridCell& last = located.cells.back();
    // The scan starts one unit past the last cell's end and stops at a line break or the text's
    // end. With the line at 100 and a last cell at offset 10 of length 2, it starts at 113.
    for (std::size_t at = located.lineOffset + last.offset + last.length + 1;
         at < text.size() && text[at] != u'\n'; ++at) {
        if (text[at] != u' ' && text[at] != u'\t' && text[at] != u'\r') {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<FindingsSplice> IncrementalCheck::checkAll(const LocatedGrid& grid,
                                                       std::u16string_view text,
                                                       const CheckSettings& settings)
{
    m_settings = settings;
    // m_ins1 is cleared so the INS1 form is read again from this text when a finding first needs
    // it.
    m_field.reset();
    m_pageSizes = pageFieldSizes(text);
    m_ins1.reset();
    std::vector<Finding> findings;
    std::size_t fieldCount = 0;
    std::size_t pageCount = 0;
    std::vector<std::size_t> rowCounts;
    if (!grid.empty()) {
        // m_field must exist before wholeFieldFindings and checkRowCells, which both dereference
        // it.
        m_field.emplace(grid, text);
        findings = wholeFieldFindings(grid, text);
        fieldCount = findings.size();
        std::vector<Finding> page = pageFindings(grid, text);
        pageCount = page.size();
        findings.insert(findings.end(), std::make_move_iterator(page.begin()),
                        std::make_move_iterator(page.end()));
        rowCounts.reserve(grid.height());
        for (std::size_t r = 0; r < grid.height(); ++r) {
            const std::size_t before = findings.size();
            checkRowCells(*m_field, grid, text, r, findings);
            rowCounts.push_back(findings.size() - before);
        }
    }
    std::vector<FindingsSplice> splices;
    // The old list is replaced whole, as one splice from 0, or none if the new list is equal.
    replace(0, m_findings.size(), std::move(findings), splices);
    m_tails.resize(grid.height());
    for (std::size_t r = 0; r < grid.height(); ++r) {
        m_tails[r] = holdsMoreThanCells(grid, r, text);
    }
    m_fieldFindings = fieldCount;
    m_pageFindings = pageCount;
    m_rowFindings = std::move(rowCounts);
    rememberRows(grid);
    return splices;
}

std::vector<FindingsSplice> IncrementalCheck::recheck(const LocatedGrid& grid,
                                                      std::u16string_view text, RowRange rows)
{
    std::ptrdiff_t shift = 0;
    if (!keepsRows(grid, rows, shift)) {
        return checkAll(grid, text, m_settings);
    }
    const std::size_t height = grid.height();
    // A row holds nothing the page's findings read, but for what follows the end of the
    // field ("999") where it stands in the row; how far the text after the last row moved
    // no row tells.
    bool pageTouched = rows.none() || rows.end >= height;
    for (std::size_t r = rows.first; r < rows.end; ++r) {
        const bool hadTail = m_tails[r];
        m_tails[r] = holdsMoreThanCells(grid, r, text);
        // A row whose line had or now has text after its cells makes the page's findings stale.
        pageTouched = pageTouched || hadTail || m_tails[r];
    }
    std::vector<FindingsSplice> splices;
    if (!rows.none()) {
        // The field's codes for the edited rows are refreshed before any finding reads them.
        m_field->readRows(grid, text, rows.first, rows.end);
    }
    std::vector<Finding> page;
    if (pageTouched) {
        m_pageSizes = pageFieldSizes(text);
        m_ins1.reset();
        page = pageFindings(grid, text);
    } else {
        // The page's findings after the edited rows have only moved with the text.
        const std::size_t moved = m_lineOffsets[rows.end];
        const auto begin = m_findings.begin() + static_cast<std::ptrdiff_t>(m_fieldFindings);
        page.assign(begin, begin + static_cast<std::ptrdiff_t>(m_pageFindings));
        for (Finding& finding : page) {
            if (finding.span && finding.span->offset >= moved) {
                finding.span->offset = static_cast<std::size_t>(
                    static_cast<std::ptrdiff_t>(finding.span->offset) + shift);
            }
        }
    }
    // The whole field's findings are always redone, because the counts of big bugs and burrows
    // span every row.
    std::vector<Finding> field = wholeFieldFindings(grid, text);
    const std::size_t fieldCount = field.size();
    replace(0, m_fieldFindings, std::move(field), splices);
    m_fieldFindings = fieldCount;
    const std::size_t pageCount = page.size();
    // The page stretch starts at the new field count, since the first replace has already resized
    // the field stretch.
    replace(m_fieldFindings, m_pageFindings, std::move(page), splices);
    m_pageFindings = pageCount;
    if (!rows.none()) {
        // The rows beside the edit are checked again too. With kRowsReadBelow and kRowsReadAbove
        // both 1, rows 5 to 7 become 4 to 8, clamped to 0 and the height.
        const std::size_t first = rows.first > kRowsReadBelow ? rows.first - kRowsReadBelow : 0;
        const std::size_t end = std::min(height, rows.end + kRowsReadAbove);
        std::size_t removed = 0;
        for (std::size_t r = first; r < end; ++r) {
            // The old counts are summed before rowFindings overwrites them.
            removed += m_rowFindings[r];
        }
        // Rows before first keep their counts, so their sum plus the new field and page counts
        // gives the stretch's start.
        const std::size_t start = rowsStart(first);
        replace(start, removed, rowFindings(grid, text, first, end), splices);
    }
    rememberRows(grid);
    return splices;
}

bool IncrementalCheck::keepsRows(const LocatedGrid& grid, RowRange rows,
                                 std::ptrdiff_t& shift) const
{
    // Any change in the number of rows, in the grid's first line, or a range past the grid forces
    // a full check.
    if (!m_field || grid.empty() || grid.height() != m_field->height() ||
        grid.firstLine != m_firstLine || rows.end > grid.height()) {
        return false;
    }
    const auto moved = [&](std::size_t r) {
        return static_cast<std::ptrdiff_t>(grid.rows[r].lineOffset) -
               static_cast<std::ptrdiff_t>(m_lineOffsets[r]);
    };
    // The rows after the edit have moved with the text by the same; those before it not.
    const std::size_t after = rows.none() ? 0 : rows.end;
    // With rows none, after is 0 and shift is row 0's move. Every row must then move by it: all of
    // them for an edit above the grid, and by 0 for one below it.
    shift = after < grid.height() ? moved(after) : 0;
    for (std::size_t r = 0; r < grid.height(); ++r) {
        const bool edited = !rows.none() && r >= rows.first && r < rows.end;
        const bool before = !rows.none() && r < rows.first;
        if (!edited &&
            (moved(r) != (before ? 0 : shift) || grid.rows[r].cells.size() != m_field->width(r))) {
            return false;
        }
    }
    return true;
}

std::vector<Finding> IncrementalCheck::wholeFieldFindings(const LocatedGrid& grid,
                                                          std::u16string_view text)
{
    std::vector<Finding> findings;
    checkWholeField(*m_field, grid,
                    {m_settings.sizes, m_pageSizes, m_settings.ranges,
                     [this, text] {
                         if (!m_ins1) {
                             m_ins1 = findIns1(text).form;
                         }
                         return *m_ins1;
                     }},
                    findings);
    return findings;
}

std::vector<Finding> IncrementalCheck::pageFindings(const LocatedGrid& grid,
                                                    std::u16string_view text) const
{
    std::vector<Finding> findings;
    // Lines are named with no lines added by a split, unlike checkLevel's caller-given count.
    checkPage(text, grid, LineNaming{grid.lastLine() + 1, 0}, findings);
    return findings;
}

std::vector<Finding> IncrementalCheck::rowFindings(const LocatedGrid& grid,
                                                   std::u16string_view text, std::size_t first,
                                                   std::size_t end)
{
    std::vector<Finding> findings;
    for (std::size_t r = first; r < end; ++r) {
        const std::size_t before = findings.size();
        checkRowCells(*m_field, grid, text, r, findings);
        m_rowFindings[r] = findings.size() - before;
    }
    return findings;
}

std::size_t IncrementalCheck::rowsStart(std::size_t row) const noexcept
{
    std::size_t start = m_fieldFindings + m_pageFindings;
    for (std::size_t r = 0; r < row; ++r) {
        start += m_rowFindings[r];
    }
    return start;
}

void IncrementalCheck::replace(std::size_t first, std::size_t removed, std::vector<Finding> added,
                               std::vector<FindingsSplice>& splices)
{
    const auto at = m_findings.begin() + static_cast<std::ptrdiff_t>(first);
    // Equal size makes the range at the same position valid for std::equal. An unchanged stretch
    // gives no splice.
    if (removed == added.size() && std::equal(added.begin(), added.end(), at)) {
        return;
    }
    splices.push_back({first, removed, added.size()});
    if (removed == added.size()) {
        // Same length: the findings are overwritten in place and the list keeps its size.
        std::move(added.begin(), added.end(), at);
        return;
    }
    m_findings.erase(at, at + static_cast<std::ptrdiff_t>(removed));
    m_findings.insert(m_findings.begin() + static_cast<std::ptrdiff_t>(first),
                      std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void IncrementalCheck::rememberRows(const LocatedGrid& grid)
{
    // These are what keepsRows compares the next grid with.
    m_firstLine = grid.firstLine;
    m_lineOffsets.resize(grid.height());
    for (std::size_t r = 0; r < grid.height(); ++r) {
        m_lineOffsets[r] = grid.rows[r].lineOffset;
    }
}

} // namespace level
