/*
 * Lets the skeleton tests load skeletons from memory instead of the disk. SkeletonLoader's
 * constructor puts the sample arm into a map-backed source, hands that source to an asset loader
 * and registers the skeleton asset kind with it; Load then asks the loader for a path and returns
 * the skeleton data. The map stays reachable after the hand-over, so a test can add a file of its
 * own before it calls Load, and the latest request is kept so that its error can be read.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace korvane::test {

class SkeletonFiles final : public IFileSource {
public:
    std::map<std::string, std::string> files;
    bool Exists(const std::string& a_path) const override { return files.contains(a_path); }
    std::optional<std::string> Read(const std::string& a_path) const override {
        // A path that is not in the map gives an empty optional, which keeps a missing file apart
        // from an empty one.
        const auto found = files.find(a_path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

/// An arm of two bones in units of one, without pictures: shoulder at (1, 2) turned 90 degrees, 3
/// long; forearm at its end, turned 90 degrees more, 2 long.
inline const char* const kArm = R"({
  "pixelsPerUnit": 1,
  "bones": [
    {"name": "shoulder", "x": 1, "y": 2, "rotation": 90, "length": 3},
    {"name": "forearm", "parent": "shoulder", "x": 3, "rotation": 90, "length": 2}
  ],
  "slots": [
    {"name": "upper", "bone": "shoulder", "attachment": "arm"},
    {"name": "lower", "bone": "forearm", "attachment": "arm", "color": [1, 0.5, 0.5, 1]}
  ],
  "skins": {
    "default": {
      "upper": {"arm": {"width": 3, "height": 1, "x": 1.5}},
      "lower": {"arm": {"width": 2, "height": 1, "x": 1}, "fist": {"width": 1, "height": 1}}
    },
    "red": {"upper": {"arm": {"width": 3, "height": 2, "x": 1.5}}}
  },
  "events": {"step": {"int": 1, "string": "left"}},
  "animations": {
    "wave": {
      "bones": {"forearm": {
        "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 2, "y": 0, "curve": "stepped"}, {"time": 1, "x": 4, "y": 0}]
      }},
      "slots": {"lower": {
        "attachment": [{"time": 0.5, "name": "fist"}],
        "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [0, 0, 0, 0]}]
      }},
      "drawOrder": [{"time": 0.5, "order": ["lower", "upper"]}],
      "events": [{"time": 0.25, "name": "step"}, {"time": 0.75, "name": "step", "string": "right"}]
    },
    "raise": {"bones": {"shoulder": {"rotate": [{"time": 0, "angle": -90}]}}, "duration": 0.5},
    "lower": {"bones": {"shoulder": {"rotate": [{"time": 0, "angle": 0}]}}, "duration": 0.5}
  }
})";

/// A loader over files in memory that knows skeletons.
struct SkeletonLoader {
    SkeletonLoader() {
        auto source = std::make_unique<SkeletonFiles>();
        // The raw pointer has to be taken before the move below, which leaves `source` null.
        files = source.get();
        files->files["Skeletons/arm.skeleton"] = kArm;
        loader = std::make_unique<AssetLoader>(std::move(source));
        RegisterSkeletonAssets(*loader);
    }

    std::shared_ptr<const SkeletonData> Load(const std::string& a_path) {
        // The request is kept in a member so that its error can still be read when this returns
        // null.
        request = loader->Load(a_path, SkeletonDataAsset::kAssetKind);
        const auto* asset = request->GetAsset<SkeletonDataAsset>();
        return asset ? asset->data : nullptr;
    }

    // Not owned: it points to the source that was handed to the loader.
    SkeletonFiles* files = nullptr;
    std::unique_ptr<AssetLoader> loader;
    std::shared_ptr<AssetRequest> request;
};

}  // namespace korvane::test
