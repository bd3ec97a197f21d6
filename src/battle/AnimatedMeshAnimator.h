#pragma once

#include <string>
#include <vector>

#include "engine/render/PropertySet.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Writes material properties of one renderer through a block of its own, so that the shared
/// materials stay untouched.
class MaterialPropertyBlockController final : public Component {
public:
    static constexpr const char* kTypeName = "MaterialPropertyBlockController";
    static void Describe(Type<MaterialPropertyBlockController>&) {}

    /// The renderer on the same object, found when first asked.
    Renderer* GetRenderer();
    MaterialPropertyBlock& GetMaterialPropertyBlock() { return _materialPropertyBlock; }
    void SetFloat(const std::string& a_propertyName, float a_value);
    void SetColor(const std::string& a_propertyName, const Color& a_color);
    void Apply();

private:
    Handle<Renderer> _renderer;
    MaterialPropertyBlock _materialPropertyBlock;
};

/// One baked clip of a vertex-animated mesh: its frames in the baked texture.
struct AnimationFrameInfo {
    static constexpr const char* kTypeName = "AnimationFrameInfo";
    static void Describe(Type<AnimationFrameInfo>& a_type) {
        a_type.Field("Name", &AnimationFrameInfo::Name)
            .Field("StartFrame", &AnimationFrameInfo::StartFrame)
            .Field("EndFrame", &AnimationFrameInfo::EndFrame)
            .Field("FrameCount", &AnimationFrameInfo::FrameCount);
    }

    AnimationFrameInfo() = default;
    AnimationFrameInfo(std::string a_name, int a_startFrame, int a_endFrame, int a_frameCount)
        : Name(std::move(a_name)), StartFrame(a_startFrame), EndFrame(a_endFrame), FrameCount(a_frameCount) {}
    std::string Name;
    int StartFrame = 0;
    int EndFrame = 0;
    int FrameCount = 0;
};

/// Plays the baked clips of a vertex-animated mesh, and fades it, through material properties.
class AnimatedMeshAnimator final : public Component {
public:
    static constexpr const char* kTypeName = "AnimatedMeshAnimator";
    /// A template sets up the clips as `Setup` does:
    /// `{"FrameInformations": [{"Name": "idle", "StartFrame": 0, "EndFrame": 29, "FrameCount": 30}],
    ///   "PropertyBlockController": {"ref": "body"}}`.
    static void Describe(Type<AnimatedMeshAnimator>& a_type) {
        a_type.Field("FrameInformations", &AnimatedMeshAnimator::FrameInformations)
            .Field("PropertyBlockController", &AnimatedMeshAnimator::PropertyBlockController)
            .Property("IsPlaying", &AnimatedMeshAnimator::IsPlaying);
    }

    void Setup(std::vector<AnimationFrameInfo> a_frameInformations, MaterialPropertyBlockController* a_controller);
    /// The first clip of that name; an unknown name changes nothing.
    void Play(const std::string& a_animationName, float a_offsetSeconds);
    void Alpha(float a_alpha);
    /// Holds the mesh on its frame 29.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    std::vector<AnimationFrameInfo> FrameInformations;
    Handle<MaterialPropertyBlockController> PropertyBlockController;

private:
    bool m_isPlaying = false;
};

}  // namespace korvane
