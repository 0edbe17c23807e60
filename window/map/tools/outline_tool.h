#pragma once

#include "level/region/outline.h"
#include "window/map/tools/shape_tool.h"

// «Рамка»: a drag draws only the edge cells of the rectangle between its two corners.
class OutlineTool : public ShapeTool {
public:
    using ShapeTool::ShapeTool;

protected:
    [[nodiscard]] std::vector<level::CellPosition> shape(const level::LocatedGrid& grid,
                                                         level::CellPosition from,
                                                         level::CellPosition to) const override
    {
        return level::outlineCells(grid, from, to);
    }
};
