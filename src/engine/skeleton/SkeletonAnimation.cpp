/*
 * Keeps a skeleton and its animation state in step and turns the posed result into draw items.
 * Loading data replaces both together, so either both exist or neither does, and most setters just
 * store their value until there is data. A time step advances the state, applies it to the
 * skeleton, works out world transforms and marks the mesh dirty. The mesh is rebuilt only when
 * drawing asks for it. AddItems reads the parts that GetDrawMesh last built, so it relies on that
 * call having run.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/FieldOwner.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Material.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace korvane {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& a_type) {
    a_type.Base<Renderer>()
        .Property("skeletonData", &SkeletonAnimation::GetSkeletonDataPath, &SkeletonAnimation::SetSkeletonDataPath)
        .Property("initialSkinName", &SkeletonAnimation::GetInitialSkinName, &SkeletonAnimation::SetInitialSkinName)
        .Property("animationName", &SkeletonAnimation::GetAnimationName, &SkeletonAnimation::SetAnimationName)
        .Property("loop", &SkeletonAnimation::GetLoop, &SkeletonAnimation::SetLoop)
        .Property("timeScale", &SkeletonAnimation::GetTimeScale, &SkeletonAnimation::SetTimeScale)
        .Property("color", &SkeletonAnimation::GetColor, &SkeletonAnimation::SetColor)
        .Property("flipX", &SkeletonAnimation::GetFlipX, &SkeletonAnimation::SetFlipX)
        .Property("flipY", &SkeletonAnimation::GetFlipY, &SkeletonAnimation::SetFlipY);
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeletonDataPath(std::string a_path) {
    m_dataPath = std::move(a_path);
    std::shared_ptr<AssetRequest> request;
    if (!m_dataPath.empty())
        request = LoadRenderAsset(m_dataPath, SkeletonDataAsset::kAssetKind, FieldOwner(*this, "skeletonData"));
    // The asset is a bare pointer owned through the local request, which must stay alive until
    // SetSkeletonData has copied what it needs.
    const SkeletonDataAsset* asset = request ? request->GetAsset<SkeletonDataAsset>() : nullptr;
    // SetSkeletonData clears both path and request, so they are put back after it. A failed load
    // still keeps its path.
    const std::string path = m_dataPath;
    SetSkeletonData(asset ? asset->data : nullptr, asset ? asset->material : nullptr);
    m_dataPath = path;
    m_request = std::move(request);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> a_data,
                                        std::shared_ptr<Material> a_material) {
    m_request.reset();
    m_dataPath.clear();
    m_atlasMaterial = std::move(a_material);
    // These may be clones of the old atlas material, so they go with it.
    m_textureMaterials.clear();
    m_skeleton.reset();
    m_state.reset();
    m_bMeshDirty = true;
    if (!a_data)
        return;
    m_skeleton = std::make_shared<Skeleton>(a_data);
    m_state = std::make_shared<AnimationState>(a_data);
    Build();
}

// Needs both skeleton and state. The skin is chosen before the slots take their setup attachments,
// because attachments are looked up by name through the skin. An unknown skin is only logged, and
// building goes on with the default one.
void SkeletonAnimation::Build() {
    m_skeleton->scaleX = m_bFlipX ? -1.0f : 1.0f;
    m_skeleton->scaleY = m_bFlipY ? -1.0f : 1.0f;
    if (!m_initialSkin.empty() && !m_skeleton->SetSkin(m_initialSkin))
        EngineLog::Error("SkeletonAnimation: the skeleton has no skin \"" + m_initialSkin + "\"");
    m_skeleton->SetSlotsToSetupPose();
    if (!m_animationName.empty())
        m_state->SetAnimation(0, m_animationName, m_bLoop);
    // No time passes, but the new skeleton is posed before its first frame.
    Update(0);
}

// An empty name is stored but leaves the shown skin alone. An unknown one is stored too, and Build
// tries it again on the next data.
void SkeletonAnimation::SetInitialSkinName(std::string a_name) {
    m_initialSkin = std::move(a_name);
    if (!m_skeleton || m_initialSkin.empty())
        return;
    if (!m_skeleton->SetSkin(m_initialSkin)) {
        EngineLog::Error("SkeletonAnimation: the skeleton has no skin \"" + m_initialSkin + "\"");
        return;
    }
    // Resetting the slots also drops what the animation had set in them, so Refresh lays the
    // animation's current pose back on top.
    m_skeleton->SetSlotsToSetupPose();
    Refresh();
}

void SkeletonAnimation::SetAnimationName(std::string a_name) {
    m_animationName = std::move(a_name);
    if (!m_state)
        return;
    if (m_animationName.empty())
        m_state->ClearTrack(0);
    else
        m_state->SetAnimation(0, m_animationName, m_bLoop);
    Update(0);
}

// The stored flag serves animations started later; a playing entry has its own copy and must be
// told.
void SkeletonAnimation::SetLoop(bool a_loop) {
    m_bLoop = a_loop;
    if (m_state)
        if (const std::shared_ptr<TrackEntry> current = m_state->GetCurrent(0))
            current->SetLoop(a_loop);
}

// Returns a reference, so the answer without a skeleton needs an object that outlives the call.
const Color& SkeletonAnimation::GetColor() const {
    static const Color kWhite = Color::White();
    return m_skeleton ? m_skeleton->color : kWhite;
}

void SkeletonAnimation::SetColor(const Color& a_color) {
    if (m_skeleton)
        m_skeleton->color = a_color;
    m_bMeshDirty = true;
}

void SkeletonAnimation::SetFlipX(bool a_flip) {
    m_bFlipX = a_flip;
    if (m_skeleton) {
        m_skeleton->scaleX = a_flip ? -1.0f : 1.0f;
        // The flip is part of the world transforms, so they must be worked out again before it
        // shows.
        Refresh();
    }
}

void SkeletonAnimation::SetFlipY(bool a_flip) {
    m_bFlipY = a_flip;
    if (m_skeleton) {
        m_skeleton->scaleY = a_flip ? -1.0f : 1.0f;
        Refresh();
    }
}

// The mesh stays valid, since MaterialFor picks the texture at each draw.
void SkeletonAnimation::SetOverrideTexture(std::shared_ptr<Texture> a_texture) {
    m_overrideTexture = std::move(a_texture);
}

void SkeletonAnimation::Update(float a_seconds) {
    if (!m_state)
        return;
    // The state's callbacks may destroy this component, or load other data into it.
    const Handle<SkeletonAnimation> self(this);
    // This copy keeps the state alive through its own update, even if a callback replaces m_state.
    // With a time scale of 0.5, a step of 0.02 seconds moves it by 0.01.
    const std::shared_ptr<AnimationState> state = m_state;
    state->Update(a_seconds * m_fTimeScale);
    // The handle is tested first, as m_state can't be read once this component is gone. A
    // different state means other data was loaded, and Build has already posed that.
    if (!self || state != m_state || IsDestroying())
        return;
    Refresh();
}

void SkeletonAnimation::Refresh() {
    if (!m_skeleton || !m_state)
        return;
    // Applying sets the bones' local pose, which the world transforms are then worked out from;
    // the other order would draw the previous pose.
    m_state->Apply(*m_skeleton);
    m_skeleton->UpdateWorldTransform();
    m_bMeshDirty = true;
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    // The callback captures this component, so OnDisable has to remove it.
    if (World* world = World::TryCurrent())
        world->GetService<AnimationSystem>().Add(*this, [this](float a_scaled, float) { Update(a_scaled); });
}

void SkeletonAnimation::OnDisable() {
    if (World* world = World::TryCurrent())
        world->GetService<AnimationSystem>().Remove(*this);
    Renderer::OnDisable();
}

const Mesh* SkeletonAnimation::GetDrawMesh() const {
    if (!m_skeleton)
        return nullptr;
    // However many poses were set since the last draw, they cost one rebuild here.
    if (m_bMeshDirty) {
        m_bMeshDirty = false;
        m_builder.Build(*m_skeleton);
        if (!m_mesh) {
            m_mesh = std::make_shared<Mesh>();
            m_mesh->SetName("Skeleton");
        }
        Mesh& mesh = *m_mesh;
        mesh.positions.clear();
        for (const glm::vec2& position : m_builder.GetPositions())
            mesh.positions.push_back({position, 0.0f});
        mesh.uv = m_builder.GetUvs();
        mesh.colors = m_builder.GetColors();
        mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f, 0.0f, -1.0f));
        mesh.indices = m_builder.GetIndices();
        // One submesh for each part in the same order, so that part i is submesh i in AddItems.
        mesh.subMeshes.clear();
        for (const SkeletonMeshBuilder::Part& part : m_builder.GetParts())
            mesh.subMeshes.push_back({part.indexStart, part.indexCount});
        if (!mesh.indices.empty())
            mesh.Apply();
    }
    return m_builder.GetIndices().empty() ? nullptr : m_mesh.get();
}

// The renderer's own material wins over the atlas's, and the override texture over the
// attachment's. The base serves as it is when it already has the right texture.
const Material* SkeletonAnimation::MaterialFor(const std::shared_ptr<Texture>& a_texture) const {
    const std::shared_ptr<Material> base = GetSharedMaterial() ? GetSharedMaterial() : m_atlasMaterial;
    if (!base)
        return nullptr;
    const std::shared_ptr<Texture>& texture = m_overrideTexture ? m_overrideTexture : a_texture;
    if (!texture || texture == base->GetMainTexture())
        return base.get();
    std::shared_ptr<Material>& made = m_textureMaterials[texture.get()];
    if (!made || made->GetMainTexture() != texture) {
        // A clone takes the other texture, leaving the base unchanged for whatever else draws with
        // it.
        made = base->Clone();
        made->SetMainTexture(texture);
    }
    return made.get();
}

void SkeletonAnimation::AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const {
    const auto& parts = m_builder.GetParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Material* material = MaterialFor(parts[i].texture);
        // The index still counts a skipped part, so later parts keep their own submesh.
        if (!material)
            continue;
        DrawItem item;
        item.mesh = m_mesh.get();
        item.subMesh = static_cast<int>(i);
        item.material = material;
        // The item points at this component's block and mesh, so it must not outlive them.
        item.block = m_block.IsEmpty() ? nullptr : &m_block;
        item.model = a_model;
        item.layer = GetGameObject()->GetLayer();
        item.sortingOrder = GetSortingOrder();
        a_out.push_back(item);
    }
}

}  // namespace korvane
