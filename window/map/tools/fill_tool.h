#pragma once

#include "window/document/grid_document.h"
#include "window/map/tools/map_tool.h"

// «Заливка»: paints the region of cells of the pressed cell's code.
class FillTool : public MapTool {
public:
    using MapTool::MapTool;

    void press(const ToolPoint& point) override
    {
        context().document().fill(point.cell, context().choice());
    }
};
