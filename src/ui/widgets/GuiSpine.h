#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "ui/GuiControl.h"

namespace korvane {

class AssetObj;
class GameObject;
class Material;
class Skin;
class Texture;

/// A skeletal animation inside a screen. Setting `SpinePath` loads an object template that holds a
/// skeleton graphic and puts it under the widget. The widget plays animations on it (forwards, or
/// backwards on a track of their own), tells its animation events to `OnEvent`, and dresses it: the
/// data's default skin, then a chosen skin, then single attachments replaced by sprites, all repacked
/// into one atlas whenever one of them changes.
class GuiSpine : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiSpine";
    static void Describe(Type<GuiSpine>& a_type);

    using EventCallback = Callback<void(std::string)>;
    using CompleteCallback = Callback<void(int)>;

    GuiSpine();
    ~GuiSpine() override;

    const std::string& GetSpinePath() const { return m_strSpinePath; }
    /// An unchanged path does nothing; another unloads the old skeleton and loads the new one;
    /// an empty path only unloads.
    void SetSpinePath(const std::string& a_path);
    /// The skeleton graphic's time scale.
    void SetTimeScale(float a_scale);
    float GetScale() const { return m_scale; }
    void SetScale(float a_scale);
    const EventCallback& GetOnEvent() const { return m_onEvent; }
    void SetOnEvent(EventCallback a_callback) { m_onEvent = std::move(a_callback); }

    /// Plays the animation on track 0 (an empty name clears it). Played once, it calls `a_luaCall`
    /// with the widget's `ID` when it completes; that call is dropped after it runs or at the next
    /// `PlayAnim`. Plays forwards at normal speed, whatever `StopAnim` or `PlayBackAnim` did.
    void PlayAnim(const std::string& a_strAnimName, bool a_bLoop, CompleteCallback a_luaCall);
    /// Holds the named animation at its start; with no name, track 0 goes back to the setup pose.
    void StopAnim(const std::string& a_strAnimName);
    /// Sets the animation on a new track above the others and plays every track backwards.
    void PlayBackAnim(const std::string& a_strAnimName, bool a_bLoop);
    void SetSkeletonColor(float a_r, float a_g, float a_b, float a_a);

    void SetCurrentSkin(const std::string& a_strSkinName);
    /// Shows in the slot that skin's attachment of that name (nothing when the skin has none).
    void SetSlotAttachment(const std::string& a_strSkinName, const std::string& a_strSlotName,
                           const std::string& a_strAttachmentName);
    /// Replaces the skin's attachment by a copy that shows the sprite, then repacks.
    void ChangeAttachment(const std::string& a_strSkinName, const std::string& a_strSlotName,
                          const std::string& a_strAttachmentName, const std::string& a_strSpritePath);
    /// Takes a replaced attachment back out, then repacks.
    void RemoveAttachment(const std::string& a_strSlotName, const std::string& a_strAttachmentName);

    /// Unloads the skeleton; the path stays, so setting it again does not reload.
    void Clear() override;
    /// The skeleton draws at the widget's order, so that it sorts with its screen like the other graphics:
    /// in hierarchy order within the screen, under whatever the screen lists after it.
    void SetSortingOrder(int a_nOrder) override;
    void SetSortingOrderOffset(int a_nOffset) override;

    GameObject* GetSpineObject() const { return m_objSpine.Get(); }
    SkeletonAnimation* GetSkeletonAnimation() const { return m_skeletonAnimation.Get(); }
    const std::shared_ptr<Skin>& GetCurrentSkin() const { return m_currentSkin; }
    const std::shared_ptr<Skin>& GetDynamicSkin() const { return m_dynamicSkin; }
    const std::shared_ptr<Texture>& GetRuntimeAtlas() const { return runtimeAtlas; }
    const std::shared_ptr<Material>& GetRuntimeMaterial() const { return runtimeMaterial; }

protected:
    void OnDestroy() override;

private:
    void Unload();
    void Refresh();
    void _OptimizeSkin();
    void DropCompleteListener();
    void ApplySortingOrder();

    std::string m_strSpinePath;
    std::shared_ptr<AssetObj> m_assetSpine;
    Handle<GameObject> m_objSpine;
    Handle<SkeletonAnimation> m_skeletonAnimation;
    std::shared_ptr<Skin> m_currentSkin;
    std::shared_ptr<Skin> m_dynamicSkin;
    std::shared_ptr<Skin> m_collectedSkin;
    std::shared_ptr<Material> m_sourceMaterial;
    std::shared_ptr<Material> runtimeMaterial;
    std::shared_ptr<Texture> runtimeAtlas;
    float m_scale = 1;
    EventCallback m_onEvent;
    TrackEntry::EventListener m_eventListener;
    TrackEntry::Listener m_completeListener;
};

}  // namespace korvane
