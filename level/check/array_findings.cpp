#include "level/check/array_findings.h"

#include "level/check/check_messages.h"
#include "level/commands/cell_reader.h"
#include "level/markers.h"
#include "strutil/strutil.h"

#include <algorithm>

namespace level {

std::vector<Finding> arrayFindings(std::string_view text, std::size_t start, page::FieldSizes sizes)
{
    std::vector<Finding> findings;
    if (start >= text.size() || !text.substr(start).starts_with(markers::kArrayStart) ||
        sizes.width <= 0 || sizes.height <= 0) {
        return findings;
    }
    // The array's end and body as the split finds them: from the first cell through the
    // "999" of the first "4,999)" after the array start's first character.
    const std::size_t end = text.find(markers::kArrayEnd, start + 1);
    if (end == std::string_view::npos) {
        return findings;
    }
    const std::size_t bodyStart = start + markers::kArrayOpening.size();
    const std::size_t bodyEnd = end + markers::kArrayEnd.size() - 1; // without the ")"
    const auto width = static_cast<std::size_t>(sizes.width);
    const std::size_t cells = width * static_cast<std::size_t>(sizes.height);

    // Every cell before the end-of-field value, the "999" after the last comma.
    CellReader reader(text.substr(bodyStart, bodyEnd - bodyStart));
    std::size_t count = 0;
    std::size_t listed = 0;
    while (const std::optional<std::string_view> cell = reader.next()) {
        const bool digits = !cell->empty() && std::all_of(cell->begin(), cell->end(), [](char c) {
            return strutil::isDigit(c);
        });
        if (!digits && count < cells && listed < kMostListedArrayCells) {
            findings.push_back({CheckRule::ArrayCells, Severity::Error, count / width + 1,
                                count % width + 1, check_messages::cellNotANumber(*cell)});
            ++listed;
        }
        ++count;
    }
    if (count != cells) {
        // About the whole field: first, as the check has it.
        findings.insert(findings.begin(),
                        {CheckRule::ArrayCells, Severity::Error, 0, 0,
                         check_messages::wrongCellCount(sizes.width, sizes.height, count)});
    }
    return findings;
}

} // namespace level
