#pragma once

#include "level/commands/outcome.h"
#include "page/field_sizes.h"

#include <string_view>

// The fuzz targets' oracle of the split and the join: both commands written again from the
// level's two forms, independently of the core's position arithmetic, and what must hold for
// every text they are given, round trips included. Each check stops the fuzz run
// (fuzz::fail) with the reason and the input when it does not hold.
namespace fuzz {

// The split gave what the oracle gives for this text, the one described message or the grid:
// H lines of W cells of at least two digits, the array's codes in order, the text around it
// unchanged.
void checkSplit(std::string_view text, page::FieldSizes size, const level::Outcome& outcome);

// The join gave what the oracle gives for this text, the one described message or the array:
// W x H codes 0..99 and then 999, the grid's cells in order, the text around it unchanged.
void checkJoin(std::string_view text, page::FieldSizes size, const level::Outcome& outcome);

} // namespace fuzz
