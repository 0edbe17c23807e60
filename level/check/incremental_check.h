#pragma once

#include "level/check/field_codes.h"
#include "level/check/level_check.h"
#include "level/grid/grid_update.h"
#include "level/page_level/ins1_form.h"
#include "page/field_sizes.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The level check kept up to date while the level is edited: after an edit only what it can
// change is checked again (its rows, the cells beside them, the counts over the whole field,
// the page around the grid where the edit reached it), and the list of findings is changed in
// place. checkLevel stays the reference: after every edit the list equals its findings.
namespace level {

// A stretch of the list of findings replaced: from first, removed findings gave way to added
// ones. Splices come in list order, each counted in the list as the ones before it left it.
struct FindingsSplice {
    std::size_t first = 0;
    std::size_t removed = 0;
    std::size_t added = 0;

    friend bool operator==(const FindingsSplice&, const FindingsSplice&) = default;
};

// What the level is checked against: the size settings and, where given, their ranges.
struct CheckSettings {
    page::FieldSizes sizes;
    std::optional<page::SizeRanges> ranges;

    friend bool operator==(const CheckSettings&, const CheckSettings&) = default;
};

class IncrementalCheck {
public:
    // Checks the level anew: grid, located in text, against settings and the page's sizes
    // read from text (checkLevel's findings).
    std::vector<FindingsSplice> checkAll(const LocatedGrid& grid, std::u16string_view text,
                                         const CheckSettings& settings);

    // Checks the level again after an edit that changed the cells of rows only (or, where
    // rows is none, only text outside the grid's lines), keeping every row on its line: grid
    // is the grid located in text after it. Where the rows moved, changed in number or in the cells
    // of rows outside rows, or nothing was checked yet, the whole level is checked anew.
    std::vector<FindingsSplice> recheck(const LocatedGrid& grid, std::u16string_view text,
                                        RowRange rows);

    [[nodiscard]] const std::vector<Finding>& findings() const noexcept { return m_findings; }

private:
    [[nodiscard]] bool keepsRows(const LocatedGrid& grid, RowRange rows,
                                 std::ptrdiff_t& shift) const;
    [[nodiscard]] std::vector<Finding> wholeFieldFindings(const LocatedGrid& grid,
                                                          std::u16string_view text);
    [[nodiscard]] std::vector<Finding> pageFindings(const LocatedGrid& grid,
                                                    std::u16string_view text) const;
    [[nodiscard]] std::vector<Finding> rowFindings(const LocatedGrid& grid,
                                                   std::u16string_view text, std::size_t first,
                                                   std::size_t end);
    [[nodiscard]] std::size_t rowsStart(std::size_t row) const noexcept;
    void replace(std::size_t first, std::size_t removed, std::vector<Finding> added,
                 std::vector<FindingsSplice>& splices);
    void rememberRows(const LocatedGrid& grid);

    CheckSettings m_settings{};
    std::optional<FieldCodes> m_field; // none before the first check, or for an empty grid
    std::optional<page::FieldSizes> m_pageSizes;
    std::optional<Ins1Form> m_ins1; // read from the page when a finding first needs it
    std::size_t m_firstLine = 0;
    std::vector<std::size_t> m_lineOffsets; // each row's, as last checked
    std::vector<bool> m_tails;              // whether each row's line holds more than cells
    // The list: the whole field's findings, the page's, then each row's in turn.
    std::vector<Finding> m_findings;
    std::size_t m_fieldFindings = 0;
    std::size_t m_pageFindings = 0;
    std::vector<std::size_t> m_rowFindings; // how many each row has
};

} // namespace level
