#pragma once

#include "fuzz/fuzz_input.h"
#include "level/commands/outcome.h"

#include <string>
#include <string_view>

// What must hold for every text the split and the join are given. Each check aborts
// the fuzz run with the reason and the input when it does not hold.
namespace fuzz {

[[noreturn]] void fail(std::string_view reason, std::string_view text, page::FieldSizes size);

// The split gave the one described message for this text, or the grid: H lines of W
// cells of at least two digits, the array's codes in order, the text around it unchanged.
void checkSplit(std::string_view text, page::FieldSizes size, const level::Outcome& outcome);

// The join gave the one described message for this text, or the array: W x H codes
// 0..99 and then 999, the grid's cells in order, the text around it unchanged.
void checkJoin(std::string_view text, page::FieldSizes size, const level::Outcome& outcome);

} // namespace fuzz
