#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/EEffectPoint.h"
#include "battle/EffectRecords.h"
#include "battle/IEffectHolder.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// The effects of one owner (an actor's model, the map's effect root): their objects come from the
/// asset pools and hang at the owner's attach points, their records from pools of their own, and
/// every id from the asset manager's one counter, so ids never repeat across holders. Lives pass
/// with the milliseconds that the owner hands to `UpdateEffects`.
class EffectHolderCommon : public IEffectHolder {
public:
    EffectHolderCommon();
    ~EffectHolderCommon() override;
    EffectHolderCommon(const EffectHolderCommon&) = delete;
    EffectHolderCommon& operator=(const EffectHolderCommon&) = delete;

    /// Finds the attach points "Top", "Center" and "Bottom" under the owner and forgets every record.
    void Initialize(Transform* a_owner);
    /// Parents under the attach point, keeping local values; without that point, under the owner.
    void UpdateEffectPart(Transform& a_trans, EEffectPoint a_effectPart);

    /// Images have no life: they stay until stopped. `a_part` is not used.
    int PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                  int a_part) override;
    /// Loaded afresh and destroyed at its end; a one-shot ends when its animation completes.
    int PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                  const std::string& a_animate, bool a_loop, int a_nLoopDuration) override;
    /// Needs an animator under the object; a one-shot ends once its state has run through.
    int PlayAnimator(const std::string& a_strPath, const std::string& a_animation, const Vector3Int& a_pos,
                     const Vector3Int& a_scale, bool a_bLoop, int a_part) override;
    /// Needs a `ParticleSystemController` on the object. Looping with a life below 1 ms: until stopped.
    int PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                int a_nLoopDuration, int a_part) override;
    /// As `PlayPar`, on the owner itself.
    int PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                     int a_nLoopDuration) override;
    /// An unknown id, 0 included, does nothing.
    void StopEffect(int a_nGUID) override;
    /// Images, particles and animators; skeletal animations are not searched.
    EffectBase* GetEffectByGUID(int a_nGUID) override;
    /// Answers for particle effects: true once the id is no running particle effect.
    bool IsEffectFinished(int a_nGUID) override;
    void UpdateEffects(int a_timeElapsed) override;
    void SetAnimatorSpeed(float a_speed) override;
    void ClearEffects() override;
    void PauseEffect(int) override {}
    void ResetEffect(int) override {}
    void StopSpineBegin() {}

    Transform* GetOwner() const { return m_ownerTrans.Get(); }
    size_t GetEffectCount() const;

private:
    int StartPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                 int a_nLoopDuration, std::optional<EEffectPoint> a_part);
    std::shared_ptr<AssetObj> Spawn(const std::string& a_strPath, bool a_bPooled, const Vector3Int& a_pos,
                                    const Vector3Int& a_scale);
    template <class T>
    void End(std::map<int, std::shared_ptr<T>>& a_table, int a_nGUID);

    Handle<Transform> m_head;
    Handle<Transform> m_nest;
    Handle<Transform> m_center;
    Handle<Transform> m_foot;
    Handle<Transform> m_leftHand;
    Handle<Transform> m_rightHand;
    Handle<Transform> m_ownerTrans;
    std::map<int, std::shared_ptr<EffectPar>> m_dictEffectPars;
    std::map<int, std::shared_ptr<EffectAnimator>> m_dictEffectAnimator;
    std::map<int, std::shared_ptr<EffectImage>> m_dictEffectImage;
    std::map<int, std::shared_ptr<EffectSpine>> m_dictEffectSpine;
    // What a skeletal effect's completion reaches this holder through: its state may be held by a
    // script, and complete, after the holder is gone.
    std::shared_ptr<EffectHolderCommon*> m_self = std::make_shared<EffectHolderCommon*>(this);
};

}  // namespace korvane
