#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "battle/InstanceEntity.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Draws a map's repeated static meshes with instanced drawing: at start it gathers every
/// `InstanceEntity` below it, and each frame it draws each key's mesh once, at all of its places,
/// in one call. A placeholder's scale is not used: instances are drawn at unit scale.
class GupInstancing final : public Component {
public:
    static constexpr const char* kTypeName = "GupInstancing";
    static void Describe(Type<GupInstancing>& a_type);

    /// How many places each key draws.
    std::size_t GetInstanceCount(const std::string& a_key) const;

    std::map<std::string, Handle<InstanceEntity>> entities;
    std::map<std::string, std::vector<glm::mat4>> dicMat;

protected:
    void Start() override;
    void Update() override;
};

/// A list of objects kept for templates that carry it; the map draws its instances through
/// `GupInstancing`, so this one neither starts nor updates anything.
class GpuInstance final : public Component {
public:
    static constexpr const char* kTypeName = "GpuInstance";
    static void Describe(Type<GpuInstance>& a_type);

    std::vector<Handle<GameObject>> instanceList;

protected:
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
