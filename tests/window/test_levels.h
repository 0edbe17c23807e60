#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Levels for the window's tests, written in both forms from one list of cell codes, so
// that the tests know the expected text without asking the level core.
namespace testlevels {

// A varied field of width x height: every row a wall 2 first and a wall 4 last, walls
// along the top and bottom, and stones, water, bushes, burrows and the big bug inside.
[[nodiscard]] std::vector<int> fieldCodes(int width, int height);

// "urr=array (" + the codes, each followed by "," + "999)".
[[nodiscard]] QString arrayForm(const std::vector<int>& codes);

// One line a row, each cell at least two digits and followed by ","; "999" after the last.
[[nodiscard]] QStringList gridRows(const std::vector<int>& codes, int width);

} // namespace testlevels
