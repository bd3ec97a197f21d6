#pragma once

#include <string>

#include "engine/scene/Type.h"

namespace korvane {

/// A sound a skill plays: a row of the sound table at a volume.
struct SkillSound {
    static constexpr const char* kTypeName = "SkillSound";
    static void Describe(Type<SkillSound>& a_type) {
        a_type.Field("audio", &SkillSound::audio).Field("volume", &SkillSound::volume).Field("id", &SkillSound::id);
    }

    /// Plays `audio` once, for the author to hear it, at `volume` taken as a float as it stands (the
    /// sound manager caps it). Returns the playing sound's id, or -1 when no audio is set.
    int PlaySound() const;

    /// The object template with the audio source the author previews with; the battle plays the
    /// sound table's row `id`.
    std::string audio;
    int volume = 100;
    int id = 0;
};

}  // namespace korvane
