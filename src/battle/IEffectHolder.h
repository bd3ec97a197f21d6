#pragma once

#include <functional>
#include <memory>
#include <string>

#include "math/Vector3Int.h"

namespace korvane {

class EffectBase;
class Transform;

/// What an owner of battle effects (an actor, the map) offers: effects started by path at a
/// position and scale in thousandths, known afterwards by an id (0: nothing was started), and
/// advanced by the owner's elapsed milliseconds.
class IEffectHolder {
public:
    virtual ~IEffectHolder() = default;

    virtual int PlayImage(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                          int a_part) = 0;
    virtual int PlaySpine(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                          const std::string& a_animate, bool a_loop, int a_nLoopDuration) = 0;
    virtual int PlayAnimator(const std::string& a_strPath, const std::string& a_animation, const Vector3Int& a_pos,
                             const Vector3Int& a_scale, bool a_bLoop, int a_part) = 0;
    virtual int PlayPar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale, bool a_bLoop,
                        int a_nLoopDuration, int a_part) = 0;
    virtual int PlayScenePar(const std::string& a_strPath, const Vector3Int& a_pos, const Vector3Int& a_scale,
                             bool a_bLoop, int a_nLoopDuration) = 0;
    virtual void StopEffect(int a_nGUID) = 0;
    virtual EffectBase* GetEffectByGUID(int a_nGUID) = 0;
    virtual bool IsEffectFinished(int a_nGUID) = 0;
    /// Milliseconds.
    virtual void UpdateEffects(int a_timeElapsed) = 0;
    virtual void SetAnimatorSpeed(float a_speed) = 0;
    virtual void ClearEffects() = 0;
    virtual void PauseEffect(int a_nGUID) = 0;
    virtual void ResetEffect(int a_nGUID) = 0;
};

/// Makes the effect holders of the battle views: an `EffectHolderCommon` on the owner, unless a
/// maker has been installed in its place.
class EffectHolders final {
public:
    using Maker = std::function<std::unique_ptr<IEffectHolder>(Transform& a_owner)>;

    /// Null removes the maker.
    static void SetMaker(Maker a_maker) { Slot() = std::move(a_maker); }
    static std::unique_ptr<IEffectHolder> Make(Transform& a_owner);

private:
    static Maker& Slot() {
        static Maker maker;
        return maker;
    }
};

}  // namespace korvane
