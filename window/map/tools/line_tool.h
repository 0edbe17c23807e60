#pragma once

#include "level/grid/cell_line.h"
#include "window/map/tools/shape_tool.h"

// «Линия»: a drag draws a straight line, the same line a brush stroke paints.
class LineTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;

protected:
    [[nodiscard]] std::vector<level::CellPosition> shape(const level::LocatedGrid& /*grid*/,
                                                         level::CellPosition from,
                                                         level::CellPosition to) const override
    {
        return level::lineOfCells(from, to);
    }
};
