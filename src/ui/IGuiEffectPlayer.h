/*
 * Declares a purely abstract contract for playing, pausing and stopping effects: fades and named
 * effects alike take an update mode and a completion callback, but only a named effect lets its
 * caller pick the wrap mode.
 */
#pragma once

#include <string>

#include "engine/animation/Director.h"
#include "ui/GuiEffect.h"

namespace korvane {

/// What screens and widgets ask of their effect player.
class IGuiEffectPlayer {
public:
    virtual ~IGuiEffectPlayer() = default;
    virtual bool PlayFadeInEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) = 0;
    virtual bool PlayFadeOutEffect(EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) = 0;
    virtual void PlayEffect(const std::string& a_strEffectName, EDirectorWrapMode a_eWrapMode,
                            EDirectorUpdateMode a_eUpdateMode, GuiEffectCallback a_onFinished) = 0;
    virtual void PauseEffect() = 0;
    virtual void ResumeEffect() = 0;
    virtual void StopEffect() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace korvane
