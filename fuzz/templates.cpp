// Object templates and scenes, as a module's resources bring them. The input is read both as a
// template and as a scene, each one that loads is built into a scene of its own and run for a frame,
// and the scene is unloaded again. A second template, "Badge", is there to be nested. Building may
// still refuse a reference whose object has no component of the field's type; it must then leave
// nothing of the tree behind.

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

class MemorySource final : public korvane::IFileSource {
public:
    explicit MemorySource(std::map<std::string, std::string> a_files) : m_files(std::move(a_files)) {}
    bool Exists(const std::string& a_path) const override { return m_files.contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = m_files.find(a_path);
        if (found == m_files.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, std::string> m_files;
};

constexpr const char* kBadge =
    R"({"root": {"name": "Badge", "id": "badge", "components": [{"type": "RectTransform"}],
  "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "3"}}]}]}})";

korvane::World& TheWorld() {
    static korvane::World* world = [] {
        korvane::RegisterUiTypes();
        return new korvane::World;
    }();
    return *world;
}

void BuildAndRun(korvane::World& a_world, const korvane::TemplateAsset& a_asset, bool a_scene) {
    korvane::Scene* scene = a_world.CreateScene("Fuzz");
    a_world.SetActiveScene(scene);
    try {
        if (a_scene)
            a_asset.InstantiateRoots();
        else
            a_asset.Instantiate();
    } catch (const korvane::AssetError&) {
        if (scene->GetRootCount() != 0)
            std::abort();
    }
    a_world.RunFrame(0.02);
    a_world.UnloadScene(*scene);
    a_world.RunFrame(0.02);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    korvane::World& world = TheWorld();
    const std::string bytes(reinterpret_cast<const char*>(a_data), a_size);
    // A fresh loader each time: it keeps what it loaded, and the same path must be read anew.
    korvane::AssetLoader loader(std::make_unique<MemorySource>(std::map<std::string, std::string>{
        {"Template/Badge.template", kBadge}, {"Fuzz.template", bytes}, {"Fuzz.scene", bytes}}));
    for (const bool scene : {false, true}) {
        const auto request =
            loader.Load("Fuzz", scene ? korvane::AssetLoader::kSceneKind : korvane::AssetLoader::kTemplateKind);
        if (const auto* asset = request->GetAsset<korvane::TemplateAsset>())
            BuildAndRun(world, *asset, scene);
    }
    return 0;
}
