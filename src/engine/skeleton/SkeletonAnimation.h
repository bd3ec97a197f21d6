#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMeshBuilder.h"

namespace korvane {

class AssetRequest;
class SkeletonDataAsset;
class Texture;

/// A skeleton in the world: it loads `skeletonData`, shows `initialSkinName` and plays `animationName`
/// on track 0, steps its animation state in the frame's animation phase by scaled time times
/// `timeScale`, and draws the posed skeleton in its object's x-y plane with the atlas's material (or
/// the renderer's own materials, when given), in the transparent queue by `sortingOrder`.
class SkeletonAnimation : public Renderer {
public:
    static constexpr const char* kTypeName = "SkeletonAnimation";
    static void Describe(Type<SkeletonAnimation>& a_type);

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// The `.skeleton` file; setting it builds a new skeleton and state (a failure is logged, naming
    /// the file, and leaves none).
    const std::string& GetSkeletonDataPath() const { return m_dataPath; }
    void SetSkeletonDataPath(std::string a_path);
    /// Builds on data already loaded, as tests and tools do.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> a_data, std::shared_ptr<Material> a_material);

    const std::string& GetInitialSkinName() const { return m_initialSkin; }
    /// Shows that skin now; an unknown name is logged and changes nothing.
    void SetInitialSkinName(std::string a_name);
    const std::string& GetAnimationName() const { return m_animationName; }
    /// Plays that animation on track 0 now; empty clears the track.
    void SetAnimationName(std::string a_name);
    bool GetLoop() const { return m_bLoop; }
    /// Also changes the entry playing on track 0.
    void SetLoop(bool a_loop);
    float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float a_scale) { m_fTimeScale = a_scale; }
    const Color& GetColor() const;
    void SetColor(const Color& a_color);
    bool GetFlipX() const { return m_bFlipX; }
    void SetFlipX(bool a_flip);
    bool GetFlipY() const { return m_bFlipY; }
    void SetFlipY(bool a_flip);

    /// Null until skeleton data is loaded.
    Skeleton* GetSkeleton() const { return m_skeleton.get(); }
    /// Shared, so that whoever holds it (a script) keeps a valid one when other data is loaded.
    const std::shared_ptr<Skeleton>& GetSharedSkeleton() const { return m_skeleton; }
    const std::shared_ptr<AnimationState>& GetAnimationState() const { return m_state; }
    /// Draws every attachment with this picture instead of its own: after a skin is repacked into one
    /// atlas. Null goes back to the attachments' own pictures.
    void SetOverrideTexture(std::shared_ptr<Texture> a_texture);
    const std::shared_ptr<Texture>& GetOverrideTexture() const { return m_overrideTexture; }
    /// The material the skeleton draws with by default: its atlas's.
    const std::shared_ptr<Material>& GetAtlasMaterial() const { return m_atlasMaterial; }

    /// Steps the state by `a_seconds` times `timeScale`, then poses the skeleton; 0 just poses it.
    void Update(float a_seconds);
    // The frame step, which this component does not take: it steps in the animation phase.
    using Component::Update;
    /// Poses the skeleton from the state without moving time, as after changing skins or attachments.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    bool DrawsWithCanvas() const override { return true; }

protected:
    const Mesh* GetDrawMesh() const override;
    void AddItems(std::vector<DrawItem>& a_out, const glm::mat4& a_model) const override;

private:
    void Build();
    const Material* MaterialFor(const std::shared_ptr<Texture>& a_texture) const;

    std::string m_dataPath;
    std::shared_ptr<AssetRequest> m_request;
    std::shared_ptr<Material> m_atlasMaterial;
    std::string m_initialSkin;
    std::string m_animationName;
    bool m_bLoop = true;
    float m_fTimeScale = 1;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    std::shared_ptr<Skeleton> m_skeleton;
    std::shared_ptr<AnimationState> m_state;
    std::shared_ptr<Texture> m_overrideTexture;

    mutable SkeletonMeshBuilder m_builder;
    mutable std::shared_ptr<Mesh> m_mesh;
    mutable bool m_bMeshDirty = true;
    mutable std::map<const Texture*, std::shared_ptr<Material>> m_textureMaterials;
};

}  // namespace korvane
