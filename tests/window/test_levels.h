#pragma once

#include "testkit/level_texts.h"

#include <QString>
#include <QStringList>
#include <vector>

// The test kit's level texts as the window's tests hold them, written from one list of
// cell codes, so that the tests know the expected text without asking the level core.
namespace testlevels {

using testkit::fieldCodes;

// "urr=array (" + the codes, each followed by "," + "999)".
[[nodiscard]] QString arrayForm(const std::vector<int>& codes);

// One line a row, each cell at least two digits and followed by ","; "999" after the last.
[[nodiscard]] QStringList gridRows(const std::vector<int>& codes, int width);

} // namespace testlevels
