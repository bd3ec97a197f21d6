#pragma once

#include <memory>
#include <vector>

#include "character/CombineSkin.h"
#include "core/AssetObj.h"
#include "engine/scene/Object.h"

namespace korvane {

class GameObject;
class SkinnedMeshRenderer;
class Transform;

/// A character model built from a skin: a fresh instance of the skeleton template, with the parts
/// (`equipment_face`, `wing`, `wingAnimation`) attached under its "model" child. A part keeps its
/// own renderers; each of its skinned renderers is bound to the skeleton's bones of the same names,
/// so the part moves with the skeleton's animation. Parts are not merged into one mesh or one
/// texture atlas: each stays a renderer of its own, which keeps the part templates free to use any
/// materials.
class CharacterCombineSkinned {
public:
    static constexpr int COMBINE_TEXTURE_MAX = 1024;
    static constexpr const char* COMBINE_DIFFUSE_TEXTURE = "_Albedo";

    /// A skeleton that does not load leaves `graph` null (reported in the error log); a part that
    /// does not load is left out. `a_combine` is accepted for callers that pass it; parts are never
    /// merged, whatever it says.
    explicit CharacterCombineSkinned(const CombineSkin& a_skin, bool a_combine = false);
    ~CharacterCombineSkinned();
    CharacterCombineSkinned(const CharacterCombineSkinned&) = delete;
    CharacterCombineSkinned& operator=(const CharacterCombineSkinned&) = delete;

    /// Gives the skeleton instance and its parts back (destroying them) and empties `m_listMesh`.
    /// Again does nothing.
    void Dispose();

    GameObject* GetGraph() const { return graph.Get(); }
    Transform* GetModel() const { return m_model.Get(); }
    /// The skinned renderers of the attached parts.
    const std::vector<Handle<SkinnedMeshRenderer>>& GetPartRenderers() const { return m_listMesh; }

    /// The skeleton instance, the root of the model.
    Handle<GameObject> graph;

private:
    void AttachPart(const std::string& a_path, const std::vector<Transform*>& a_bones);

    std::shared_ptr<AssetObj> m_graphAsset;
    Handle<Transform> m_model;
    std::vector<Handle<SkinnedMeshRenderer>> m_listMesh;
    std::vector<std::shared_ptr<AssetObj>> m_parts;
};

}  // namespace korvane
