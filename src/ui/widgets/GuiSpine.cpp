/*
 * Loads a skeleton template under the widget, plays its animations and dresses it in a combined
 * skin. `SetSpinePath` drops the old skeleton, creates the new one and hooks up its events; most
 * other methods look the skeleton up through a handle and do nothing while there is none. Skin
 * changes are recorded first, in `m_currentSkin` or `m_dynamicSkin`, and `_OptimizeSkin` then
 * rebuilds the shown skin from these records and ends in `Refresh`. `Unload` undoes a load and is
 * shared by path changes, `Clear` and destruction.
 */
#include "ui/widgets/GuiSpine.h"

#include <exception>

#include "core/AssetManager.h"
#include "core/AssetObj.h"
#include "core/Logger.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SkinRepacker.h"
#include "engine/skeleton/Slot.h"

namespace korvane {

namespace {

constexpr const char* kModule = "GuiSpine";
constexpr int kAtlasMaxSize = 1024;
constexpr int kAtlasPadding = 2;

}  // namespace

void GuiSpine::Describe(Type<GuiSpine>& a_type) {
    // Both go through their setters, so writing the path loads the skeleton. The two can be set in
    // either order: the scale is stored and applied again by a load.
    a_type.Base<GuiControl>()
        .Property("m_strSpinePath", &GuiSpine::GetSpinePath, &GuiSpine::SetSpinePath)
        .Property("m_scale", &GuiSpine::GetScale, &GuiSpine::SetScale);
}

GuiSpine::GuiSpine() = default;
GuiSpine::~GuiSpine() = default;

void GuiSpine::SetSpinePath(const std::string& a_path) {
    if (a_path == m_strSpinePath)
        return;
    // Stored before the load, so a path that fails counts as unchanged and is not tried again
    // until a different one has been set.
    m_strSpinePath = a_path;
    Unload();
    if (a_path.empty())
        return;
    try {
        m_assetSpine = AssetManager::Get()->CreateObject(a_path, AssetLoader::kTemplateKind, false);
    } catch (const std::exception& error) {
        Logger::LogEx(kModule, "the skeleton {0} could not be loaded: {1}", a_path, error.what());
        m_assetSpine = nullptr;
        return;
    }
    GameObject* object = m_assetSpine ? m_assetSpine->GetGameObject() : nullptr;
    if (!object) {
        Logger::LogEx(kModule, "{0} is not an object template", a_path);
        // The asset stays in `m_assetSpine`, and the next `Unload` destroys it.
        return;
    }
    m_objSpine = object;
    object->GetTransform()->SetParent(GetTransform(), false);
    object->SetActive(true);
    SkeletonAnimation* skeleton = object->GetComponentInChildren<SkeletonAnimation>(true);
    if (!skeleton) {
        Logger::LogEx(kModule, "{0} holds no skeleton", a_path);
        return;
    }
    m_skeletonAnimation = skeleton;
    // The order and the scale may have been set before there was a skeleton, so both are applied
    // to the new one here.
    ApplySortingOrder();
    object->GetTransform()->SetLocalScale(Vector3{m_scale, m_scale, 1.0f});
    if (const std::shared_ptr<AnimationState>& state = skeleton->GetAnimationState()) {
        // Holds the widget by handle and reads `m_onEvent` when an event arrives, so a callback
        // set after the load is used as well.
        m_eventListener =
            TrackEntry::EventListener([handle = Handle<GuiSpine>(this)](TrackEntry&, const SkeletonEvent& a_event) {
                if (GuiSpine* self = handle.Get(); self && self->m_onEvent)
                    self->m_onEvent(a_event.name);
            });
        state->AddEventListener(m_eventListener);
    }
    if (Skeleton* bones = skeleton->GetSkeleton()) {
        // A skin named "base" is worn from the start if the data has one; otherwise the skeleton
        // keeps the skin it came with.
        if (std::shared_ptr<Skin> base = bones->GetData().FindSkin("base")) {
            m_currentSkin = std::move(base);
            bones->SetSkin(m_currentSkin);
            Refresh();
        }
    }
    if (!m_sourceMaterial)
        m_sourceMaterial = skeleton->GetAtlasMaterial();
    // Its entries are stored by slot index, and the indices of the previous skeleton mean nothing
    // in this one.
    if (m_dynamicSkin)
        m_dynamicSkin->Clear();
}

void GuiSpine::Unload() {
    // The listeners come off first, while the handle still leads to the skeleton; the asset is
    // destroyed after that. A second call finds everything empty and does nothing, so `Clear`
    // followed by `OnDestroy` is fine.
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (skeleton && skeleton->GetAnimationState()) {
        skeleton->GetAnimationState()->RemoveEventListener(m_eventListener);
        skeleton->GetAnimationState()->RemoveListener(m_completeListener);
    }
    m_eventListener = nullptr;
    m_completeListener = nullptr;
    if (m_assetSpine) {
        AssetManager::Get()->DestroyObject(m_assetSpine);
        m_assetSpine = nullptr;
    }
    m_objSpine = nullptr;
    m_skeletonAnimation = nullptr;
    // The skin came from the data of the skeleton just dropped, so it must not be mixed into the
    // next one.
    m_currentSkin = nullptr;
}

void GuiSpine::SetSortingOrder(int a_nOrder) {
    // The base call goes first, because `ApplySortingOrder` reads the result back through
    // `GetSortingOrder`.
    GuiControl::SetSortingOrder(a_nOrder);
    ApplySortingOrder();
}

void GuiSpine::SetSortingOrderOffset(int a_nOffset) {
    GuiControl::SetSortingOrderOffset(a_nOffset);
    ApplySortingOrder();
}

void GuiSpine::ApplySortingOrder() {
    if (SkeletonAnimation* skeleton = m_skeletonAnimation.Get())
        skeleton->SetSortingOrder(GetSortingOrder());
}

void GuiSpine::Refresh() {
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (!skeleton || !skeleton->GetSkeleton())
        return;
    // The setup pose lets the slots take their attachments from the skin set last. The update by 0
    // seconds then lays the running animations over it again without moving them on.
    skeleton->GetSkeleton()->SetToSetupPose();
    skeleton->Update(0.0f);
    // With no atlas this passes null, and the attachments are drawn from their own pictures.
    skeleton->SetOverrideTexture(runtimeAtlas);
}

void GuiSpine::SetTimeScale(float a_scale) {
    // Not stored in the widget, unlike the scale: without a skeleton the call is lost. It is also
    // separate from the state's `timeScale`, which the play methods below set.
    if (SkeletonAnimation* skeleton = m_skeletonAnimation.Get())
        skeleton->SetTimeScale(a_scale);
}

void GuiSpine::SetScale(float a_scale) {
    m_scale = a_scale;
    if (GameObject* object = m_objSpine.Get())
        object->GetTransform()->SetLocalScale(Vector3{a_scale, a_scale, 1.0f});
}

void GuiSpine::DropCompleteListener() {
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (skeleton && skeleton->GetAnimationState() && m_completeListener)
        skeleton->GetAnimationState()->RemoveListener(m_completeListener);
    m_completeListener = nullptr;
}

void GuiSpine::PlayAnim(const std::string& a_strAnimName, bool a_bLoop, CompleteCallback a_luaCall) {
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (!skeleton || !skeleton->GetAnimationState())
        return;
    const std::shared_ptr<AnimationState> state = skeleton->GetAnimationState();
    // Dropped before the new animation is set, so a call left from the previous `PlayAnim` cannot
    // be set off by this one.
    DropCompleteListener();
    // `StopAnim` leaves 0 here and `PlayBackAnim` leaves -1; without the reset the animation would
    // stand still or run backwards.
    state->timeScale = 1;
    if (a_strAnimName.empty())
        state->ClearTrack(0);
    else
        state->SetAnimation(0, a_strAnimName, a_bLoop);
    // Applies the first pose at once instead of at the next frame's update.
    skeleton->Update(0.0f);
    // A looping animation does not report completion: its callback is discarded here.
    if (a_bLoop || !a_luaCall)
        return;
    // The listener holds the widget by handle: the callback may destroy the widget or play again.
    m_completeListener = TrackEntry::Listener(
        [handle = Handle<GuiSpine>(this), name = a_strAnimName, call = std::move(a_luaCall)](TrackEntry& a_entry) {
            // The state reports completions from its other tracks too, such as those
            // `PlayBackAnim` adds.
            if (a_entry.GetAnimationName() != name)
                return;
            GuiSpine* self = handle.Get();
            if (!self)
                return;
            // The id is read while the widget surely exists. The listener is dropped before the
            // call, not after, because the callback may start another `PlayAnim`, whose new
            // listener would otherwise be removed.
            const int id = self->GetID();
            self->DropCompleteListener();
            call(id);
        });
    state->AddCompleteListener(m_completeListener);
}

void GuiSpine::StopAnim(const std::string& a_strAnimName) {
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (!skeleton || !skeleton->GetAnimationState())
        return;
    const std::shared_ptr<AnimationState>& state = skeleton->GetAnimationState();
    if (!a_strAnimName.empty()) {
        // Setting the animation puts it at its start, and the time scale of 0 keeps it there. The
        // scale belongs to the whole state, so the other tracks stand still as well.
        state->SetAnimation(0, a_strAnimName, false);
        state->timeScale = 0;
    } else {
        state->SetEmptyAnimation(0, 0.0f);
    }
    skeleton->Update(0.0f);
}

void GuiSpine::PlayBackAnim(const std::string& a_strAnimName, bool a_bLoop) {
    SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (!skeleton || !skeleton->GetAnimationState())
        return;
    const std::shared_ptr<AnimationState>& state = skeleton->GetAnimationState();
    if (a_strAnimName.empty()) {
        state->ClearTrack(0);
    } else {
        // Tracks count from 0, so the size of the list is the first free index: with tracks 0 and
        // 1 in use the animation goes on track 2.
        state->SetAnimation(static_cast<int>(state->GetTracks().size()), a_strAnimName, a_bLoop);
        state->timeScale = -1;
    }
    skeleton->Update(0.0f);
}

void GuiSpine::SetSkeletonColor(float a_r, float a_g, float a_b, float a_a) {
    if (SkeletonAnimation* skeleton = m_skeletonAnimation.Get())
        skeleton->SetColor(Color{a_r, a_g, a_b, a_a});
}

void GuiSpine::SetSlotAttachment(const std::string& a_strSkinName, const std::string& a_strSlotName,
                                 const std::string& a_strAttachmentName) {
    SkeletonAnimation* graphic = m_skeletonAnimation.Get();
    Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton)
        return;
    const std::shared_ptr<Skin> skin = skeleton->GetData().FindSkin(a_strSkinName);
    const int slotIndex = skeleton->FindSlotIndex(a_strSlotName);
    if (!skin || slotIndex < 0)
        return;
    // Writes to the slot alone and records nothing in the skins, so `_OptimizeSkin` does not know
    // of this choice when it rebuilds them. The slot is known to exist, as its index was found
    // above.
    skeleton->FindSlot(a_strSlotName)->SetAttachment(skin->GetAttachment(slotIndex, a_strAttachmentName));
}

void GuiSpine::SetCurrentSkin(const std::string& a_strSkinName) {
    SkeletonAnimation* graphic = m_skeletonAnimation.Get();
    Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton)
        return;
    std::shared_ptr<Skin> skin = skeleton->GetData().FindSkin(a_strSkinName);
    if (!skin)
        return;
    // Recorded even if `_OptimizeSkin` then returns early for want of a source material.
    m_currentSkin = std::move(skin);
    _OptimizeSkin();
}

// Rebuilds the shown skin from scratch out of the recorded ones, so taking an entry out of a
// record is enough to undo it.
void GuiSpine::_OptimizeSkin() {
    SkeletonAnimation* graphic = m_skeletonAnimation.Get();
    Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton || !m_sourceMaterial)
        return;
    if (!m_collectedSkin)
        m_collectedSkin = std::make_shared<Skin>("Collected skin");
    m_collectedSkin->Clear();
    // The order decides who wins: for the same slot and attachment name, a later skin replaces an
    // earlier one. The sprites in `m_dynamicSkin` therefore go last, over the chosen skin, which
    // goes over the defaults.
    if (const std::shared_ptr<Skin> defaults = skeleton->GetData().GetDefaultSkin())
        m_collectedSkin->AddSkin(*defaults);
    if (m_currentSkin)
        m_collectedSkin->AddSkin(*m_currentSkin);
    if (m_dynamicSkin)
        m_collectedSkin->AddSkin(*m_dynamicSkin);
    RepackedSkin repacked =
        RepackSkin(*m_collectedSkin, "Repacked skin", m_sourceMaterial, kAtlasMaxSize, kAtlasPadding);
    if (repacked.skin) {
        runtimeMaterial = std::move(repacked.material);
        runtimeAtlas = std::move(repacked.texture);
        skeleton->SetSkin(std::move(repacked.skin));
    } else {
        // The pictures could not be packed (too many for one atlas, or not readable): the skeleton
        // still shows the chosen attachments, each from its own picture.
        Logger::LogEx(kModule, "the skin of {0} could not be repacked: {1}", m_strSpinePath, repacked.error);
        // A copy, because `m_collectedSkin` is emptied below and the skeleton would lose its
        // attachments if it wore that object itself.
        auto unpacked = std::make_shared<Skin>("Repacked skin");
        unpacked->AddSkin(*m_collectedSkin);
        runtimeMaterial = nullptr;
        // Must be emptied here: `Refresh` passes it on as the override texture, and an older atlas
        // would be drawn with texture coordinates meant for other pictures.
        runtimeAtlas = nullptr;
        skeleton->SetSkin(std::move(unpacked));
    }
    // The object is kept for the next rebuild, but not its references to the attachments.
    m_collectedSkin->Clear();
    Refresh();
}

void GuiSpine::ChangeAttachment(const std::string& a_strSkinName, const std::string& a_strSlotName,
                                const std::string& a_strAttachmentName, const std::string& a_strSpritePath) {
    SkeletonAnimation* graphic = m_skeletonAnimation.Get();
    Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton)
        return;
    const std::shared_ptr<Skin> skin = skeleton->GetData().FindSkin(a_strSkinName);
    const int slotIndex = skeleton->FindSlotIndex(a_strSlotName);
    if (!skin || slotIndex < 0)
        return;
    const std::shared_ptr<Attachment> attachment = skin->GetAttachment(slotIndex, a_strAttachmentName);
    // Checked before the sprite is loaded, so an unknown name costs no load.
    if (!attachment)
        return;
    std::shared_ptr<AssetObj> spriteAsset;
    try {
        spriteAsset = AssetManager::Get()->CreateObject(a_strSpritePath, SpriteAsset::kAssetKind, false);
    } catch (const std::exception& error) {
        Logger::LogEx(kModule, "the sprite {0} could not be loaded: {1}", a_strSpritePath, error.what());
        return;
    }
    const auto* sprite = spriteAsset ? dynamic_cast<const SpriteAsset*>(spriteAsset->GetObj()) : nullptr;
    if (sprite && sprite->sprite) {
        if (!m_dynamicSkin)
            m_dynamicSkin = std::make_shared<Skin>("Dynamic");
        // The copy is made from the skin's own attachment, not from an earlier replacement, so
        // repeated changes do not build on one another. It is stored under the original name,
        // which is how it takes that attachment's place when the skins are merged.
        m_dynamicSkin->SetAttachment(slotIndex, a_strAttachmentName, attachment->GetRemappedClone(*sprite->sprite));
        _OptimizeSkin();
    } else {
        Logger::LogEx(kModule, "{0} is not a sprite", a_strSpritePath);
    }
    // Comes after the repack, so the sprite is still held while its picture is being packed. An
    // asset that proved not to be a sprite is given back here too.
    if (spriteAsset)
        AssetManager::Get()->DestroyObject(spriteAsset);
}

void GuiSpine::RemoveAttachment(const std::string& a_strSlotName, const std::string& a_strAttachmentName) {
    SkeletonAnimation* graphic = m_skeletonAnimation.Get();
    Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton || !m_dynamicSkin)
        return;
    const int slotIndex = skeleton->FindSlotIndex(a_strSlotName);
    if (slotIndex < 0)
        return;
    // The rebuild then finds the attachment of the chosen or default skin again, if they have one
    // of that name.
    m_dynamicSkin->RemoveAttachment(slotIndex, a_strAttachmentName);
    _OptimizeSkin();
}

void GuiSpine::Clear() {
    Unload();
    GuiControl::Clear();
}

void GuiSpine::OnDestroy() {
    // Runs before the base class, while the widget's own parts are still in place.
    Unload();
    GuiControl::OnDestroy();
}

}  // namespace korvane
