#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvane {

class AssetLoader;

/// The editor's jobs on a project's battle templates. Each loads the template through `a_loader`
/// (reading from `a_assets`, the project's Assets folder), works on a live instance of it, writes
/// what it found back into the template file and destroys the instance. A job that fails throws
/// `std::runtime_error` and leaves every file as it was.
namespace MapTools {

/// A baked lightmap given to `SaveLightmaps`: asset paths of its colour map and, optionally, its
/// directional map.
struct LightmapPaths {
    std::string color;
    std::string direction;
};

/// Numbers the map's plots, writes the numbers into the template and the layout into
/// `HotUpdateResources/Text/{id}.json`. Returns the files written.
std::vector<std::filesystem::path> ExportMap(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                             const std::string& a_template);

/// Puts every active plot under each `PlotPositionTrim` of the template on its cell: local x and
/// z rounded to whole units (halves to even), y 0. Returns the file written and, in `a_summary`,
/// how many plots it holds.
std::filesystem::path TrimPlots(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                const std::string& a_template, std::string* a_summary = nullptr);

/// Makes the lightmaps the scene's, saves every `PrefabLightmapData` in the template (its
/// lightmaps and the renderers below it that use one), and writes them into the template.
/// Returns the file written and, in `a_summary`, what it holds.
std::filesystem::path SaveLightmaps(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                    const std::string& a_template, const std::vector<LightmapPaths>& a_lightmaps,
                                    std::string* a_summary = nullptr);

}  // namespace MapTools
}  // namespace korvane
