/*
 * Gives battle tests a small but complete arena, loaded from template text through the asset
 * manager like any other map. The map's fields name their targets by id, so roots, camera and rig
 * arrive as live references. Plots sit at varied depths: Crate is at x 0.5 under a parent at 4, so
 * its world x is 4.5. Rock and Spawn lie a hair off round coordinates.
 */
#pragma once

#include "BattleFixture.h"
#include "battle/BattleMap.h"

namespace korvane::test {

/// An arena as the level designers lay one out: roots for actors, effects and bullets, a camera
/// rig 8 units up with its camera, and plots of several kinds (one of them inactive).
inline constexpr const char* kArena = R"({"root": {"name": "Arena", "id": "arena",
  "components": [{"type": "BattleMap", "fields": {"id": 7, "row": 12, "col": 9,
    "actorRoot": {"ref": "actors"}, "effectRoot": {"ref": "effects"}, "bulletRoot": {"ref": "bullets"},
    "sceneCamera": {"ref": "camera"}, "cameraController": {"ref": "rig"}}}],
  "children": [
    {"name": "Actors", "id": "actors"},
    {"name": "Effects", "id": "effects"},
    {"name": "Bullets", "id": "bullets"},
    {"name": "Rig", "id": "rig", "position": [0, 8, -10], "components": [{"type": "CameraController"}],
     "children": [{"name": "Camera", "id": "camera", "rotation": [40, 0, 0], "components": [{"type": "Camera"}]}]},
    {"name": "Plots", "children": [
      {"name": "Rock", "position": [-0.0004, 0, 3], "components": [
        {"type": "PlotEnity", "fields": {"guid": 1, "id": 301, "type": "Indestructible", "size": [2, 1, 1]}},
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
      {"name": "Spawn", "position": [1.9999, 0, -2], "components": [
        {"type": "PlotEnity", "fields": {"guid": 2, "id": 11, "type": "Born", "bind": 4}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "PlotEnity", "fields": {"guid": 9}}]},
      {"name": "Crates", "position": [4, 0, 0], "children": [
        {"name": "Crate", "position": [0.5, 0, 1.25], "components": [
          {"type": "PlotEnity", "fields": {"guid": 3, "id": 40, "type": "Destructible", "size": [1, 1, 0.5]}}]},
        {"name": "Loot", "components": [{"type": "PlotEnity", "fields": {"guid": 4, "type": "ItemArea", "bind": 6}}]},
        {"name": "Node", "components": [{"type": "PlotEnity", "fields": {"guid": 5, "type": "ItemNode", "bind": 8}}]}
      ]}
    ]}
  ]}})";

// Loads the arena anew for each test. Derived fixtures may add files of their own in their
// constructors, which run after this one.
class ArenaTest : public BattleTest {
protected:
    ArenaTest() {
        // The text must be in files before CreateObject asks for the path, or there is nothing to
        // load.
        files["Maps/arena.template"] = kArena;
        arenaAsset = AssetManager::Get()->CreateObject("Maps/arena", AssetLoader::kTemplateKind, false);
        arena = arenaAsset->GetGameObject();
        map = arena->GetComponent<BattleMap>();
    }

    // The path starts below the arena's root, as in "Rig/Camera".
    Transform* Child(const char* a_path) const { return arena->GetTransform()->Find(a_path); }

    // Held for the whole test. The two raw pointers below only borrow from the loaded arena and
    // must not be used once a test has destroyed it.
    std::shared_ptr<AssetObj> arenaAsset;
    GameObject* arena = nullptr;
    BattleMap* map = nullptr;
};

}  // namespace korvane::test
