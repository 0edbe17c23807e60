#pragma once

#include "window/map/block_preview.h"
#include "window/map/tools/map_tool.h"

#include <optional>

// A tool that paints with the palette's choice. With «Случайно» the cell under the mouse
// shows, see-through, the code the next stroke gives it: the cursor's preview.
class PaintTool : public MapTool {
public:
    using MapTool::MapTool;

    void hover(std::optional<level::CellPosition> /*cell*/) override
    {
        if (context().choice().random) {
            context().updateOverlay();
        }
    }
    void drawOverlay(QPainter& painter, const MapGeometry& geometry) const override
    {
        const std::optional<level::CellPosition> cell = context().mouseCell();
        if (context().choice().random && cell) {
            block_preview::drawPainted(painter, geometry, context().choice(), {*cell});
        }
    }
};
