#pragma once

#include <QString>

// krimby-editor --levels DIR: a header line, then one tab-separated line for each page of the
// folder that holds a level, in natural order: file, title, width, height, maxbugs, bugs at
// the start, errors, warnings (a setting the page lacks is empty). A page without a level is
// passed over with a note on standard error. kExitErrors where a level has an error,
// kExitUnusable where the folder cannot be read.
[[nodiscard]] int listLevels(const QString& folder);
