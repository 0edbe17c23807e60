#pragma once

#include "level/check/field_codes.h"
#include "level/check/level_check.h"
#include "level/page_level/ins1_form.h"
#include "page/field_sizes.h"

#include <functional>
#include <optional>
#include <vector>

// The level check's findings about the whole field: its big bug, its burrows, its shape
// against the settings and its size against the page's.
namespace level {

// What the whole field is checked against.
struct FieldCheckSizes {
    page::FieldSizes settings;
    std::optional<page::FieldSizes> page;   // the page's poleLen x poleVs, where known
    std::optional<page::SizeRanges> ranges; // the size settings' ranges, where given
    std::function<Ins1Form()> ins1 = [] { return Ins1Form::Absent; }; // asked only when needed
};

// Adds the findings about the whole field whose codes field holds (grid's rows).
void checkWholeField(const FieldCodes& field, const LocatedGrid& grid, const FieldCheckSizes& sizes,
                     std::vector<Finding>& findings);

} // namespace level
