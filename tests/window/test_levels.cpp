/*
 * Turns the test kit's std::string level texts into the Qt strings the window's tests compare
 * against, with gridRows splitting the grid text into its lines.
 */
#include "tests/window/test_levels.h"

#include <string>

namespace testlevels {

QString arrayForm(const std::vector<int>& codes)
{
    return QString::fromStdString(testkit::arrayForm(codes));
}

QStringList gridRows(const std::vector<int>& codes, int width)
{
    QStringList rows;
    for (const std::string& row : testkit::linesOf(testkit::gridForm(codes, width))) {
        rows.append(QString::fromStdString(row));
    }
    return rows;
}

} // namespace testlevels
