/*
 * Writes small map templates into a project folder, runs MapTools::TrimPlots on them and compares
 * what is on disk afterwards. The fixture swaps in its own asset loader for the length of a test,
 * so the tool reads the same files the test wrote.
 */
#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "ProjectFolder.h"
#include "battle/tools/MapTools.h"
#include "engine/assets/FileSource.h"

namespace korvane {
namespace {

// A has exact halves and B lies just beside them (0.4999 and 3.5001), so the rounding rule shows.
// Off and Loose have fractions that rounding would change, which proves they were skipped.
constexpr const char* kField = R"({"root": {"name": "Field", "children": [
  {"name": "Layout", "components": [{"type": "PlotPositionTrim"}], "children": [
    {"name": "A", "position": [2.5, 0.3, -1.5], "components": [{"type": "PlotEnity"}]},
    {"name": "B", "position": [0.4999, 1, 3.5001], "components": [{"type": "PlotGrass"}]},
    {"name": "Off", "active": false, "position": [0.4, 0, 0.4], "components": [{"type": "PlotEnity"}]}]},
  {"name": "Loose", "position": [1.3, 0, 1.3], "components": [{"type": "PlotEnity"}]}]}})";

class TrimPlots : public test::BattleTest {
protected:
    // The project member is declared before disk, so its folder exists by the time the loader is
    // built on it.
    TrimPlots() : project("trim-plots"), disk(std::make_unique<FolderFileSource>(project.Assets())) {
        disk.SetSearchPaths({"", "Template"});
        disk.AttachToWorld();
    }
    // This body runs before disk is destroyed, so loader is attached again while disk still
    // exists.
    ~TrimPlots() override { loader.AttachToWorld(); }

    test::ProjectFolder project;
    AssetLoader disk;
};

TEST_F(TrimPlots, ActivePlotsUnderTheTrimGoOnTheirCellsAndTheRestStay) {
    project.Write("Template/Maps/field.template", kField);
    std::string summary;
    const auto written = MapTools::TrimPlots(disk, project.Assets(), "Maps/field", &summary);
    EXPECT_EQ(written, project.Assets() / "Template/Maps/field.template");
    EXPECT_EQ(summary, "2 plots on their cells");
    const auto field = nlohmann::json::parse(project.Read("Template/Maps/field.template"));
    const auto& layout = field["root"]["children"][0]["children"];
    // 2.5 goes to 2 and -1.5 to -2, while the height 0.3 becomes 0.
    EXPECT_EQ(layout[0]["position"], nlohmann::json::parse("[2.0, 0.0, -2.0]")) << "halves to even";
    EXPECT_EQ(layout[1]["position"], nlohmann::json::parse("[0.0, 0.0, 4.0]"));
    EXPECT_EQ(layout[2]["position"], nlohmann::json::parse("[0.4, 0, 0.4]")) << "an inactive plot stays";
    EXPECT_EQ(field["root"]["children"][1]["position"], nlohmann::json::parse("[1.3, 0, 1.3]")) << "outside the trim";
}

TEST_F(TrimPlots, ATemplateWithoutATrimIsRefusedAndLeftAsItWas) {
    const std::string plain = R"({"root": {"name": "Plain", "children": [
      {"name": "A", "position": [2.5, 0, 0], "components": [{"type": "PlotEnity"}]}]}})";
    project.Write("Template/Maps/plain.template", plain);
    EXPECT_THROW(MapTools::TrimPlots(disk, project.Assets(), "Maps/plain"), std::runtime_error);
    // Comparing raw text rather than parsed JSON also catches a file that was merely reformatted.
    EXPECT_EQ(project.Read("Template/Maps/plain.template"), plain);
}

}  // namespace
}  // namespace korvane
