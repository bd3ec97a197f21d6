#pragma once

#include <filesystem>
#include <string>

#include "battle/MapData.h"

namespace korvane {

class BattleMap;

/// Writes a battle map's layout as the JSON file that the script module reads (docs/formats.md,
/// "Map data").
namespace MapExporter {

/// Numbers the active plots under the map 1 to n in hierarchy order, writing each number back to
/// its plot, and gathers them by kind. Positions and sizes are the single-precision products with
/// 1000, truncated toward zero.
MapData Collect(BattleMap& a_map);
/// Compact JSON with every member the format names, in the format's order; numbers are integers,
/// so the text is the same in every locale.
std::string ToJson(const MapData& a_data);
/// `{id}.json` in the text folder under `a_assets` (created when missing): a byte-order mark and
/// the JSON, written to a temporary file and renamed over the old one. Returns the file written;
/// throws `std::runtime_error` when it cannot be written, leaving any old file as it was.
std::filesystem::path Save(const MapData& a_data, int a_mapId, const std::filesystem::path& a_assets);

}  // namespace MapExporter
}  // namespace korvane
