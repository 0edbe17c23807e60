// The table of tools, from which the toolbar and the map's keys are made. A tool is a class
// in a file of its own and a row here.
#include "window/map/tools/map_tools.h"

#include "window/map/tools/brush_tool.h"
#include "window/map/tools/fill_tool.h"
#include "window/map/tools/line_tool.h"
#include "window/map/tools/outline_tool.h"
#include "window/map/tools/rectangle_tool.h"
#include "window/map/tools/select_tool.h"

#include <algorithm>

namespace {

template <typename Tool> std::unique_ptr<MapTool> make(MapToolContext& context)
{
    return std::make_unique<Tool>(context);
}

} // namespace

std::span<const MapToolEntry> mapTools()
{
    static const MapToolEntry tools[] = {
        {QStringLiteral("Кисть"), QStringLiteral("BrushTool"), Qt::Key_B, &make<BrushTool>},
        {QStringLiteral("Прямоугольник"), QStringLiteral("RectangleTool"), Qt::Key_R,
         &make<RectangleTool>},
        {QStringLiteral("Заливка"), QStringLiteral("FillTool"), Qt::Key_F, &make<FillTool>},
        {QStringLiteral("Линия"), QStringLiteral("LineTool"), Qt::Key_L, &make<LineTool>},
        {QStringLiteral("Рамка"), QStringLiteral("OutlineTool"), Qt::Key_O, &make<OutlineTool>},
        {QStringLiteral("Выделение"), QStringLiteral("SelectTool"), Qt::Key_S, &make<SelectTool>},
    };
    return tools;
}

const MapToolEntry* findMapTool(QStringView name)
{
    const std::span<const MapToolEntry> tools = mapTools();
    const auto found = std::ranges::find_if(
        tools, [name](const MapToolEntry& entry) { return entry.name == name; });
    return found == tools.end() ? nullptr : &*found;
}
