#pragma once

#include <memory>
#include <string>

#include "core/AssetObj.h"

namespace korvane {

class Transform;

/// How the views take object-template instances from the asset manager and give them back. A
/// template that does not load is reported in the error log and gives null, so a view with a bad
/// path stays empty instead of failing its caller.
namespace AssetInstances {

/// A fresh instance (`a_pooled` false) or one from the path's pool, active, with a scene object;
/// else null.
std::shared_ptr<AssetObj> Create(const std::string& a_path, bool a_pooled);
/// `Create`, then parented under `a_parent` keeping its local position, rotation and scale.
std::shared_ptr<AssetObj> CreateUnder(const std::string& a_path, bool a_pooled, Transform* a_parent);
/// Gives the instance back (a fresh one is destroyed, a pooled one parked) and forgets it, so that
/// giving back twice never parks an instance that its pool has since handed to someone else.
void GiveBack(std::shared_ptr<AssetObj>& a_asset);
/// The instance's transform, or null.
Transform* TransformOf(const std::shared_ptr<AssetObj>& a_asset);

}  // namespace AssetInstances
}  // namespace korvane
