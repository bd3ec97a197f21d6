#pragma once

#include <string>
#include <vector>

#include "base/LifeToken.h"
#include "core/IUpdate.h"
#include "engine/animation/AuthoredPose.h"
#include "engine/animation/Director.h"
#include "engine/scene/GameObject.h"
#include "ui/GuiEffect.h"
#include "ui/IGuiEffectPlayer.h"

namespace korvane {

/// Plays a screen's or a widget's timelines on the director of its scene object: the fade-in as it
/// opens, the fade-out as it closes, and named effects, forwards or backwards. Every track of an
/// effect is bound to the owner, so one timeline serves any number of screens. At most one effect is
/// current; starting one stops the one before, and a stopped effect never reports its end. The owner
/// ticks the player every frame while it is shown.
///
/// In a template it is a field of its owner:
/// `{"fadeInEffect": {...}, "fadeOutEffect": {...}, "commonEffects": [{...}, ...]}`.
class GuiEffectPlayer : public IUpdate, public IGuiEffectPlayer {
public:
    static constexpr const char* kTypeName = "GuiEffectPlayer";
    static void Describe(Type<GuiEffectPlayer>& a_type);

    static constexpr const char* s_strFadeIn = "fadeIn";
    static constexpr const char* s_strFadeOut = "fadeOut";

    /// Has a fade or at least one named effect.
    bool IsValid() const;
    /// False for a null owner. A player with any effect uses the owner's director (or adds a stopped
    /// one) and makes sure the owner has an animator; one without keeps no director.
    bool Initialize(GameObject* a_objOwner);
    void Clear();

    bool PlayFadeInEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) override;
    bool PlayFadeOutEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) override;
    /// The first named effect of that name; no match does nothing.
    void PlayEffect(const std::string& a_strEffectName, EDirectorWrapMode a_eWrapMode,
                    EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) override;
    /// The same, keeping the bindings stored in the director.
    void PlayEffectWithOriginalBinding(const std::string& a_strEffectName, EDirectorWrapMode a_eWrapMode,
                                       EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished);
    /// Runs the named effect back to its start: from where it stands when it is the one playing, else
    /// from its end. Reports its end at time 0.
    void PlaybackEffect(const std::string& a_strEffectName, GuiEffectCallback a_onFinished);
    /// Poses the owner at the effect's first frame and forgets it; calls its `onStopped`.
    void StopEffect() override;
    /// Leaves the owner posed at that moment of the effect, with no effect current.
    void StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime);
    void PauseEffect() override;
    void ResumeEffect() override;
    void RebuildGraph();
    /// Jumps the current effect back to time 0 and stops its director; a game-time effect then
    /// reports its end on the next tick.
    void FinishEffect();
    bool IsPlaying() const override;
    GuiEffect* GetEffect(const std::string& a_strEffectName);
    /// Puts back what the effects move on the owner as its template gave it, whatever pose the last
    /// effect left. Owners call it when they open or close at once; an effect that stops itself at its
    /// end (wrap mode none, in game time) does it before it reports its end.
    void RestoreAuthoredPose();

    void Tick(float a_fElapsed) override;

    /// The effect now current, or null.
    const GuiEffect* GetCurrentEffect() const { return const_cast<GuiEffectPlayer*>(this)->Current(); }
    PlayableDirector* GetDirector() const { return m_director.Get(); }

    GuiEffect fadeInEffect;
    GuiEffect fadeOutEffect;
    std::vector<GuiEffect> commonEffects;

private:
    // Which effect is current, by slot rather than by pointer, so that copying the player (as
    // templates and clones do) cannot leave it pointing into another player.
    static constexpr int kNone = -1;
    static constexpr int kFadeIn = -2;
    static constexpr int kFadeOut = -3;

    GuiEffect* Current();
    GuiEffect* Slot(int a_slot);
    int FindSlot(const std::string& a_strEffectName) const;
    bool OwnerActive() const;
    bool _PlayEffect(int a_slot, EDirectorWrapMode a_eWrapMode, EDirectorUpdateMode a_eUpdateMode,
                     GuiEffectCallback a_onFinished, bool a_bRebind);
    void Rebind(PlayableDirector& a_director) const;
    void _OnPlayFinished();

    void CaptureAuthoredPose(const GuiEffect& a_effect);

    Handle<GameObject> m_objOwner;
    int m_nCurrent = kNone;
    AuthoredPose m_authoredPose;
    Handle<PlayableDirector> m_director;
    // The player lives inside its owner: a timeline event sent while it plays, stops or poses an
    // effect may destroy the owner and the player with it.
    LifeToken m_life;
};

}  // namespace korvane
