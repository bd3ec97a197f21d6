/*
 * Runs one timeline at a time on the owner's director and tells the caller when it has ended.
 * Initialize comes first: it finds the director and records the authored pose. The play methods
 * turn a name or a fade into a slot, stop the current effect, load the director and keep the
 * finish callback in the effect. Tick then notices the end and has _OnPlayFinished report it; in
 * Manual update mode it also steps the time backwards itself. Playing or evaluating may send
 * timeline events that destroy the player, hence the weak tokens tested afterwards.
 */
#include "ui/GuiEffectPlayer.h"

#include "engine/animation/Animator.h"

namespace korvane {

void GuiEffectPlayer::Describe(Type<GuiEffectPlayer>& a_type) {
    a_type.Field("fadeInEffect", &GuiEffectPlayer::fadeInEffect)
        .Field("fadeOutEffect", &GuiEffectPlayer::fadeOutEffect)
        .Field("commonEffects", &GuiEffectPlayer::commonEffects);
}

// A fade counts only with both a name and a timeline, while a named effect counts by being listed.
bool GuiEffectPlayer::IsValid() const {
    return fadeInEffect.IsValid() || fadeOutEffect.IsValid() || !commonEffects.empty();
}

// Calling it again drops the current slot and records the pose anew, so the owner must then stand
// as authored.
bool GuiEffectPlayer::Initialize(GameObject* a_objOwner) {
    if (!a_objOwner)
        return false;
    m_objOwner = a_objOwner;
    if (IsValid()) {
        PlayableDirector* director = a_objOwner->GetComponent<PlayableDirector>();
        if (!director) {
            director = a_objOwner->AddComponent<PlayableDirector>();
            // An added director must not start by itself; effects run only when a play method asks
            // for them.
            director->SetPlayOnAwake(false);
            director->Stop();
        }
        m_director = director;
        if (!a_objOwner->GetComponent<Animator>())
            a_objOwner->AddComponent<Animator>();
    }
    m_nCurrent = kNone;
    // Before any effect has moved the owner: this is the look that opening and closing at once bring back.
    m_authoredPose.Clear();
    CaptureAuthoredPose(fadeInEffect);
    CaptureAuthoredPose(fadeOutEffect);
    for (const GuiEffect& effect : commonEffects)
        CaptureAuthoredPose(effect);
    return true;
}

void GuiEffectPlayer::CaptureAuthoredPose(const GuiEffect& a_effect) {
    if (GameObject* owner = m_objOwner.Get(); owner && a_effect.timelineAsset)
        m_authoredPose.Capture(*owner, *a_effect.timelineAsset);
}

void GuiEffectPlayer::RestoreAuthoredPose() {
    if (GameObject* owner = m_objOwner.Get())
        m_authoredPose.Restore(*owner);
}

// Forgets the owner without stopping the director or calling a callback. The effects keep their
// timelines, so a later Initialize makes the player usable again.
void GuiEffectPlayer::Clear() {
    m_nCurrent = kNone;
    m_authoredPose.Clear();
    m_objOwner = nullptr;
    m_director = nullptr;
}

// Two negative numbers stand for the fades and 0 upwards index `commonEffects`: with two named
// effects, 1 gives the second, while 2 and `kNone` give null. The pointer may lead into the
// vector, so it must not be kept across a change of that list.
GuiEffect* GuiEffectPlayer::Slot(int a_slot) {
    if (a_slot == kFadeIn)
        return &fadeInEffect;
    if (a_slot == kFadeOut)
        return &fadeOutEffect;
    if (a_slot >= 0 && a_slot < static_cast<int>(commonEffects.size()))
        return &commonEffects[static_cast<std::size_t>(a_slot)];
    return nullptr;
}

GuiEffect* GuiEffectPlayer::Current() {
    return Slot(m_nCurrent);
}

// The fades are not searched, so their names find nothing here. Among duplicate names the lowest
// index wins.
int GuiEffectPlayer::FindSlot(const std::string& a_strEffectName) const {
    for (std::size_t i = 0; i < commonEffects.size(); ++i)
        if (commonEffects[i].strName == a_strEffectName)
            return static_cast<int>(i);
    return kNone;
}

GuiEffect* GuiEffectPlayer::GetEffect(const std::string& a_strEffectName) {
    return Slot(FindSlot(a_strEffectName));
}

bool GuiEffectPlayer::OwnerActive() const {
    const GameObject* owner = m_objOwner.Get();
    return owner && owner->GetActiveInHierarchy();
}

// Callers set the playable asset first, so that the tracks bound here are those of the timeline
// about to run.
void GuiEffectPlayer::Rebind(PlayableDirector& a_director) const {
    for (const std::string& track : a_director.GetOutputs())
        a_director.SetGenericBinding(track, m_objOwner.Get());
}

// A slot without a timeline or an inactive owner is refused before anything is stopped, so the
// current effect runs on. Whenever this returns false, `a_onFinished` is dropped uncalled.
bool GuiEffectPlayer::_PlayEffect(int a_slot, EDirectorWrapMode a_eWrapMode, EDirectorUpdateMode a_eUpdateMode,
                                  GuiEffectCallback a_onFinished, bool a_bRebind) {
    GuiEffect* effect = Slot(a_slot);
    if (!effect || !effect->timelineAsset || !OwnerActive())
        return false;
    // Taken before the stop, which poses the old effect and calls its `onStopped`. Either may
    // destroy the player, and then `m_director` must not be read.
    const std::weak_ptr<const void> alive = m_life.Watch();
    StopEffect();
    PlayableDirector* director = alive.expired() ? nullptr : m_director.Get();
    if (!director)
        return false;
    // A timeline given after the player was set up has its fields recorded before it first moves them.
    CaptureAuthoredPose(*effect);
    director->Stop();
    director->SetWrapMode(a_eWrapMode);
    director->SetInitialTime(0);
    director->SetUpdateMode(a_eUpdateMode);
    director->SetPlayableAsset(effect->timelineAsset);
    if (a_bRebind)
        Rebind(*director);
    // Current before it plays: the timeline's first events may already stop or replace it.
    m_nCurrent = a_slot;
    effect->onFinished = std::move(a_onFinished);
    director->Play();
    // No member is touched after Play, which may have destroyed the player. True means that the
    // effect was started, not that it is still current.
    return true;
}

bool GuiEffectPlayer::PlayFadeInEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) {
    if (!fadeInEffect.IsValid())
        return false;
    // With wrap mode None the director stops by itself at the end, which is what Tick waits for
    // before it restores the authored pose and reports.
    return _PlayEffect(kFadeIn, EDirectorWrapMode::None, a_eUpdateMode, std::move(a_onFinished), true);
}

bool GuiEffectPlayer::PlayFadeOutEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) {
    if (!fadeOutEffect.IsValid())
        return false;
    return _PlayEffect(kFadeOut, EDirectorWrapMode::None, a_eUpdateMode, std::move(a_onFinished), true);
}

void GuiEffectPlayer::PlayEffect(const std::string& a_strEffectName, EDirectorWrapMode a_eWrapMode,
                                 EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) {
    const int slot = FindSlot(a_strEffectName);
    if (slot != kNone)
        _PlayEffect(slot, a_eWrapMode, a_eUpdateMode, std::move(a_onFinished), true);
}

void GuiEffectPlayer::PlayEffectWithOriginalBinding(const std::string& a_strEffectName, EDirectorWrapMode a_eWrapMode,
                                                    EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) {
    const int slot = FindSlot(a_strEffectName);
    if (slot != kNone)
        _PlayEffect(slot, a_eWrapMode, a_eUpdateMode, std::move(a_onFinished), false);
}

// The current effect turns round where it stands and keeps its asset and bindings; another one is
// loaded and starts from its duration. Manual update mode then makes Tick run the time down. An
// effect of length 2 caught at 0.5 has 0.5 to go back, and one that was not current has the full
// 2.
void GuiEffectPlayer::PlaybackEffect(const std::string& a_strEffectName, GuiEffectCallback a_onFinished) {
    const int slot = FindSlot(a_strEffectName);
    GuiEffect* effect = Slot(slot);
    if (!effect || !effect->timelineAsset || !OwnerActive())
        return;
    PlayableDirector* director = m_director.Get();
    if (!director)
        return;
    const std::weak_ptr<const void> alive = m_life.Watch();
    if (slot == m_nCurrent) {
        // Read before the director is stopped below. Any state but Playing counts as standing at
        // the end.
        const double from =
            director->GetState() == EPlayState::Playing ? director->GetTime() : effect->timelineAsset->GetDuration();
        // Moved out and cleared before it is called, so a callback that stops the effect again
        // does not call itself, and the finish of the run being replaced is never reported.
        const GuiEffectCallback stopped = std::move(effect->onStopped);
        effect->onFinished = nullptr;
        effect->onStopped = nullptr;
        director->Stop();
        if (stopped)
            stopped(effect->strName);
        // The stop callback may have started something else or taken the owner away.
        if (alive.expired() || m_nCurrent != slot || !m_director)
            return;
        effect->onFinished = std::move(a_onFinished);
        director->SetWrapMode(EDirectorWrapMode::None);
        director->SetUpdateMode(EDirectorUpdateMode::Manual);
        director->SetInitialTime(from);
    } else {
        StopEffect();
        if (alive.expired() || !m_director)
            return;
        m_nCurrent = slot;
        effect->onFinished = std::move(a_onFinished);
        director->SetUpdateMode(EDirectorUpdateMode::Manual);
        director->SetWrapMode(EDirectorWrapMode::Hold);
        director->SetInitialTime(effect->timelineAsset->GetDuration());
        director->SetPlayableAsset(effect->timelineAsset);
        Rebind(*director);
    }
    // Playing sends the events at the time it starts from.
    director->Play();
    if (alive.expired() || !m_director)
        return;
    // Set again and evaluated after Play, so that the owner shows the starting pose now and not
    // only at the next tick.
    director->SetTime(director->GetInitialTime());
    director->Evaluate();
}

void GuiEffectPlayer::StopEffect() {
    GuiEffect* effect = Current();
    if (!effect)
        return;
    // Copied because the events or the callback below may destroy the effect that holds the name.
    const std::string name = effect->strName;
    const GuiEffectCallback stopped = std::move(effect->onStopped);
    if (PlayableDirector* director = m_director.Get()) {
        director->SetUpdateMode(EDirectorUpdateMode::Manual);
        director->SetWrapMode(EDirectorWrapMode::Hold);
        director->SetTime(0);
        // Posing a playing effect at its start sends the events there.
        const std::weak_ptr<const void> alive = m_life.Watch();
        director->Evaluate();
        if (alive.expired())
            return;
        if (m_director) {
            director->Stop();
            director->SetPlayableAsset(nullptr);
        }
        // An event may have started another effect; that one stays.
        if (Current() != effect)
            return;
    }
    effect->onFinished = nullptr;
    effect->onStopped = nullptr;
    m_nCurrent = kNone;
    // The slot is already empty here and no member is used afterwards, so the callback may start
    // another effect or destroy the player.
    if (stopped)
        stopped(name);
}

// The effect is played only for its pose and events at that moment and never becomes current, so
// Tick passes over it and no finish is reported.
void GuiEffectPlayer::StopEffectForTime(const std::string& a_strEffectName, double a_dStopTime) {
    const GuiEffect* effect = GetEffect(a_strEffectName);
    if (!effect || !effect->timelineAsset || !OwnerActive())
        return;
    const std::weak_ptr<const void> alive = m_life.Watch();
    StopEffect();
    PlayableDirector* director = alive.expired() ? nullptr : m_director.Get();
    if (!director)
        return;
    director->SetUpdateMode(EDirectorUpdateMode::Manual);
    director->SetWrapMode(EDirectorWrapMode::Hold);
    director->SetInitialTime(a_dStopTime);
    director->SetPlayableAsset(effect->timelineAsset);
    Rebind(*director);
    // Playing sends the events at that moment; one of them may take the owner away, or start an
    // effect that then stays current.
    director->Play();
    if (alive.expired() || !m_director || Current())
        return;
    director->SetTime(a_dStopTime);
    director->Evaluate();
    director->Stop();
    director->SetPlayableAsset(nullptr);
}

void GuiEffectPlayer::PauseEffect() {
    if (Current())
        if (PlayableDirector* director = m_director.Get())
            director->Pause();
}

void GuiEffectPlayer::ResumeEffect() {
    if (Current())
        if (PlayableDirector* director = m_director.Get())
            director->Resume();
}

void GuiEffectPlayer::RebuildGraph() {
    if (Current())
        if (PlayableDirector* director = m_director.Get())
            director->RebuildGraph();
}

// The slot and its callback stay set, so that Tick can still find the effect and report its end.
void GuiEffectPlayer::FinishEffect() {
    if (!Current())
        return;
    if (PlayableDirector* director = m_director.Get()) {
        director->Stop();
        director->SetTime(0);
        director->Evaluate();
    }
}

// Asks the director and not the slot, so a current effect that is paused does not count as
// playing.
bool GuiEffectPlayer::IsPlaying() const {
    const PlayableDirector* director = m_director.Get();
    return director && director->GetState() == EPlayState::Playing;
}

void GuiEffectPlayer::Tick(float a_fElapsed) {
    if (!Current())
        return;
    PlayableDirector* director = m_director.Get();
    if (!director) {
        // The director went with its object; nothing will ever end this effect but this.
        _OnPlayFinished();
        return;
    }
    if (director->GetUpdateMode() == EDirectorUpdateMode::Manual) {
        // A backward run that is not playing stays current, without moving or reporting its end.
        if (director->GetState() != EPlayState::Playing)
            return;
        // From 0.5 with 0.25 elapsed the effect goes on at 0.25, and the next such tick reaches 0
        // and finishes. A step past the start is cut to 0, so the first frame is always the last
        // one posed.
        const double time = director->GetTime() - a_fElapsed;
        if (time > 0) {
            director->SetTime(time);
            director->Evaluate();
            return;
        }
        director->SetTime(0);
        // The pose at time 0 may send the events there, and one of them may end or replace the effect.
        const std::weak_ptr<const void> alive = m_life.Watch();
        const int slot = m_nCurrent;
        director->Evaluate();
        if (!alive.expired() && m_nCurrent == slot)
            _OnPlayFinished();
        return;
    }
    // Outside Manual mode the director keeps the time, and the player only watches for it to stop.
    if (director->GetState() == EPlayState::Playing)
        return;
    // Not playing while the graph is valid and not done is a pause, so the effect stays current. A
    // graph that is done or gone means the end.
    if (director->IsGraphValid() && !director->IsGraphDone())
        return;
    // An effect that ran to its end and stopped there leaves the owner as authored, not in its last pose:
    // a pulse must not stay enlarged, nor a closed screen transparent when it opens again.
    if (director->IsGraphDone() && director->GetWrapMode() == EDirectorWrapMode::None)
        RestoreAuthoredPose();
    _OnPlayFinished();
}

void GuiEffectPlayer::_OnPlayFinished() {
    GuiEffect* effect = Current();
    if (!effect)
        return;
    const std::string name = effect->strName;
    const GuiEffectCallback finished = std::move(effect->onFinished);
    if (PlayableDirector* director = m_director.Get())
        director->Stop();
    effect->onFinished = nullptr;
    // Dropped without a call: an effect that reports its end does not also report a stop.
    effect->onStopped = nullptr;
    m_nCurrent = kNone;
    // Called last: the owner may start another effect from it, or be destroyed by it.
    if (finished)
        finished(name);
}

}  // namespace korvane
