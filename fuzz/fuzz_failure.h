#pragma once

#include "page/field_sizes.h"

#include <string_view>

namespace fuzz {

// Stops the fuzz run where a property does not hold: prints the reason, the field size and
// the input (its bytes outside printable ASCII escaped), and aborts.
[[noreturn]] void fail(std::string_view reason, std::string_view text, page::FieldSizes size);

} // namespace fuzz
