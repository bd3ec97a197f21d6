/*
 * Hands the sound's template and volume to the audio manager, unless none is set.
 */
#include "battle/skill/SkillSound.h"

#include "core/AudioManager.h"

namespace korvane {

int SkillSound::PlaySound() const {
    if (audio.empty())
        return -1;
    return AudioManager::Get()->PlayAudio(audio, false, static_cast<float>(volume));
}

}  // namespace korvane
