#pragma once

#include "level/region/cell_block.h"
#include "window/map/tools/map_tool.h"

class RegionCommands;

// The paste that follows the mouse: the clipboard's block shown see-through with its top left
// on the cell under the mouse (else the cell cursor), laid there by a click, Enter or Space,
// dropped by Esc. A tool of one use, not in the table of tools: the view sets the tool chosen
// aside while it works and gives it back once the block is laid or dropped (done()).
class PasteTool : public MapTool {
public:
    // regions lays the block.
    PasteTool(MapToolContext& context, RegionCommands& regions, level::CellBlock block);

    void press(const ToolPoint& point) override;
    bool keyPress(const QKeyEvent& event) override;
    void hover(std::optional<level::CellPosition> cell) override;
    void cancel() override;
    [[nodiscard]] bool done() const override { return m_done; }
    void drawOverSelection(QPainter& painter, const MapGeometry& geometry) const override;

private:
    [[nodiscard]] level::CellPosition shownAt() const;
    void lay(level::CellPosition topLeft);

    RegionCommands& m_regions;
    level::CellBlock m_block;
    bool m_done = false;
};
