/*
 * Turns a live battle map into the layout file for the script module. `Collect` walks the plots,
 * numbers them and sorts them into four lists; `ToJson` writes those lists as text; `Save` puts
 * the text on disk. Collecting changes the map, because each plot receives its number, while the
 * other two steps only read the collected data.
 */
#include "battle/tools/MapExporter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "base/AtomicFile.h"
#include "battle/BattleMap.h"
#include "battle/PlotEnity.h"
#include "core/AppConst.h"
#include "core/Utility.h"
#include "engine/scene/Transform.h"

namespace korvane::MapExporter {
namespace {

using Json = nlohmann::ordered_json;

// The cast drops the fraction toward zero: 2.7504 at a rate of 1000 gives 2750, and -2.7504 gives
// -2750. The product must fit an int.
int Thousandths(float a_value, float a_rate) {
    return static_cast<int>(a_value * a_rate);
}

// An empty list still gives `[]`, so the member is present in the file. The ordered JSON type
// keeps the keys as written here.
Json ToJson(const std::vector<PlotData>& a_plots) {
    Json list = Json::array();
    for (const PlotData& plot : a_plots)
        list.push_back({{"param", plot.param},
                        {"guid", plot.guid},
                        {"id", plot.id},
                        {"x", plot.x},
                        {"z", plot.z},
                        {"entityType", static_cast<int>(plot.entityType)},
                        {"width", plot.width},
                        {"height", plot.height}});
    return list;
}

}  // namespace

MapData Collect(BattleMap& a_map) {
    MapData data;
    data.row = a_map.row;
    data.column = a_map.col;
    int number = 0;
    for (PlotEnity* plot : a_map.GetGameObject()->GetComponentsInChildren<PlotEnity>()) {
        // Pre-increment makes the first plot 1. Old numbers are overwritten, so adding or moving a
        // plot in the hierarchy can renumber those after it.
        plot->guid = ++number;
        const Vector3 at = plot->GetTransform()->GetLocalPosition();
        const float rate = static_cast<float>(Utility::intRate);
        PlotData entry;
        entry.guid = plot->guid;
        entry.id = plot->id;
        // Positions use a fixed 1000, whereas the sizes below use `Utility::intRate`; changing
        // that constant alters only the sizes.
        entry.x = Thousandths(at.x, 1000.0f);
        entry.z = Thousandths(at.z, 1000.0f);
        entry.entityType = plot->type;
        entry.width = Thousandths(plot->size.x, rate);
        entry.height = Thousandths(plot->size.z, rate);
        // Only birth points and item nodes export their binding; for other kinds `param` is 0,
        // even if the plot has a `bind` value.
        const bool binds = plot->type == EMapEntityType::Born || plot->type == EMapEntityType::ItemNode;
        entry.param = binds ? plot->bind : 0;
        switch (plot->type) {
            case EMapEntityType::Born:
                data.born.push_back(entry);
                break;
            case EMapEntityType::ItemNode:
                data.itemNode.push_back(entry);
                break;
            case EMapEntityType::ItemArea:
                data.randomArea.push_back(entry);
                break;
            // Kinds without a list of their own end up here, so a newly added kind is exported as
            // an ordinary plot until it gets a case.
            default:
                data.plotDatas.push_back(entry);
                break;
        }
    }
    return data;
}

std::string ToJson(const MapData& a_data) {
    Json root;
    root["row"] = a_data.row;
    root["column"] = a_data.column;
    root["plotDatas"] = ToJson(a_data.plotDatas);
    root["randomArea"] = ToJson(a_data.randomArea);
    root["itemNode"] = ToJson(a_data.itemNode);
    root["born"] = ToJson(a_data.born);
    return root.dump();
}

std::filesystem::path Save(const MapData& a_data, int a_mapId, const std::filesystem::path& a_assets) {
    const std::filesystem::path folder = a_assets / AppConst::XmlAssetPaht;
    std::error_code error;
    // A folder that already exists is no error, so repeated exports pass.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(folder.string() + ": " + error.message());
    const std::filesystem::path file = folder / (std::to_string(a_mapId) + ".json");
    // The three bytes are the UTF-8 byte-order mark, placed ahead of the JSON.
    const std::string text = "\xEF\xBB\xBF" + ToJson(a_data);
    std::string reason;
    if (!WriteFileAtomic(file, AsBytes(text), &reason))
        throw std::runtime_error(file.string() + ": " + reason);
    return file;
}

}  // namespace korvane::MapExporter
