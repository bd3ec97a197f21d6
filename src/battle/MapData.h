#pragma once

#include <vector>

#include "battle/EMapEntityType.h"

namespace korvane {

/// One plot of the map data that the script module reads: its number, configured id, kind, and
/// centre and size in thousandths.
struct BaseMapEntityData {
    int guid = 0;
    int id = 0;
    int x = 0;
    int z = 0;
    EMapEntityType entityType = EMapEntityType::Destructible;
    int width = 0;
    int height = 0;

    friend bool operator==(const BaseMapEntityData&, const BaseMapEntityData&) = default;
};

/// A plot with the number its kind binds: the born point's or item node's `bind`, else 0.
struct PlotData : BaseMapEntityData {
    int param = 0;

    friend bool operator==(const PlotData&, const PlotData&) = default;
};

/// The same shape for grass; the host writes none.
struct GrassData : BaseMapEntityData {
    int param = 0;
};

/// A map's layout as `korvane-editor export-map` writes it: its size in cells and its plots by
/// kind (born points, item nodes, random item areas, and all others).
struct MapData {
    int row = 0;
    int column = 0;
    std::vector<PlotData> plotDatas;
    std::vector<PlotData> randomArea;
    std::vector<PlotData> itemNode;
    std::vector<PlotData> born;
};

}  // namespace korvane
