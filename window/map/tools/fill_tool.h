#pragma once

#include "window/document/grid_document.h"
#include "window/map/tools/paint_tool.h"

// «Заливка»: paints the region of cells of the pressed cell's code.
class FillTool : public PaintTool {
public:
    using PaintTool::PaintTool;

    void press(const ToolPoint& point) override
    {
        context().document().fill(point.cell, context().choice());
    }
};
