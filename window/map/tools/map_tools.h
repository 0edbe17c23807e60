#pragma once

#include "window/map/tools/map_tool.h"

#include <QString>
#include <memory>
#include <span>

// A row of the table of tools: its toolbar caption (the key is added to it: «Кисть (B)»), the
// object name of its action, the key that chooses it on the map, and how to make it.
struct MapToolEntry {
    QString caption;
    QString name;
    Qt::Key key;
    std::unique_ptr<MapTool> (*make)(MapToolContext& context);
};

// The map's tools in toolbar order; the first is chosen at the start.
[[nodiscard]] std::span<const MapToolEntry> mapTools();

// The row whose action is named name; none when no tool is.
[[nodiscard]] const MapToolEntry* findMapTool(QStringView name);
