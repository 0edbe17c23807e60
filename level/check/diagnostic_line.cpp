/*
 * Formats check findings as compiler-style one-line diagnostics, plus a per-file line that counts
 * them.
 */
#include "level/check/diagnostic_line.h"

#include <array>

namespace level {
namespace {

// Indexed by Severity's underlying value, so these words must stay in the same order as the enum's
// members.
constexpr std::array<std::string_view, 3> kSeverityWords = {"error", "warning", "note"};

} // namespace

std::string diagnosticLine(std::string_view file, const Finding& finding)
{
    std::string line(file);
    // Row 0 marks a finding about the whole field and column 0 one about a row, so a column is
    // written only after a row.
    if (finding.row > 0) {
        line += ':' + std::to_string(finding.row);
        if (finding.column > 0) {
            line += ':' + std::to_string(finding.column);
        }
    }
    line += ": ";
    line += kSeverityWords[static_cast<std::size_t>(finding.severity)];
    line += ": ";
    line += finding.text;
    return line;
}

std::string diagnosticSummary(std::string_view file, const std::vector<Finding>& findings)
{
    std::string line(file);
    line += ": ";
    line += checkSummary(findings);
    return line;
}

} // namespace level
