#pragma once

#include "level/check/level_check.h"

#include <string>
#include <string_view>

namespace level {

// A finding as compilers write theirs, which editors and build logs understand:
// "FILE:ROW:COLUMN: error: TEXT" with the field's 1-based row and column, "FILE:ROW: ..."
// for a finding about a row, "FILE: ..." for one about the whole field. UTF-8, no line break.
[[nodiscard]] std::string diagnosticLine(std::string_view file, const Finding& finding);

// The count of a file's findings after its findings' lines, "FILE: 2 ошибки, 1 замечание".
[[nodiscard]] std::string diagnosticSummary(std::string_view file,
                                            const std::vector<Finding>& findings);

} // namespace level
