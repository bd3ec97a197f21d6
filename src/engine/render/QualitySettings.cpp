/*
 * Keeps one state for the whole process: the list of levels, the chosen index and a working copy
 * of the chosen preset. Choosing a level overwrites the copy, while the single setters change the
 * copy alone. The levels therefore stay as given, and choosing the same one again undoes later
 * changes.
 */
#include "engine/render/QualitySettings.h"

#include <SDL2/SDL_video.h>

#include "engine/platform/Platform.h"

#include <algorithm>

namespace korvane {
namespace {

struct State {
    std::vector<QualityPreset> levels;
    int level = 0;
    QualityPreset current;
};

// The values follow the order of the fields in `QualityPreset`, so moving a field there shifts
// them. `level` and `current` must name the same preset.
State MakeDefaults() {
    State state;
    QualityPreset low{"Low", 2, 1, 0, false, false, false, EShadowQuality::Disable, 0};
    QualityPreset medium{"Medium", 4, 0, 2, false, true, true, EShadowQuality::HardOnly, 2};
    QualityPreset high{"High", 4, 0, 8, true, true, true, EShadowQuality::All, 2};
    state.levels = {low, medium, high};
    state.level = 2;
    state.current = high;
    return state;
}

// Built at first use, so it is ready whichever caller comes first.
State& GetState() {
    static State state = MakeDefaults();
    return state;
}

// The swap interval needs a current context; without one the count is only stored. Counts of 1 and
// 2 both mean on.
void ApplyVSync(int a_count) {
    if (SDL_GL_GetCurrentContext())
        SetVerticalSync(a_count > 0);
}

}  // namespace

const std::vector<QualityPreset>& QualitySettings::GetLevels() {
    return GetState().levels;
}

// The index is pulled into the new list, but `current` is left alone until a level is chosen. From
// level 2, a list of two gives level 1.
void QualitySettings::SetLevels(std::vector<QualityPreset> a_levels) {
    State& state = GetState();
    state.levels = std::move(a_levels);
    state.level = std::clamp(state.level, 0, std::max(0, static_cast<int>(state.levels.size()) - 1));
}

int QualitySettings::GetQualityLevel() {
    return GetState().level;
}

void QualitySettings::SetQualityLevel(int a_index, bool) {
    State& state = GetState();
    if (a_index < 0 || a_index >= static_cast<int>(state.levels.size()))
        return;
    state.level = a_index;
    state.current = state.levels[static_cast<size_t>(a_index)];
    // Goes through the setter for its clamp, as a given preset may hold any number: 5 becomes 3.
    SetMasterTextureLimit(state.current.masterTextureLimit);
    ApplyVSync(state.current.vSyncCount);
}

const QualityPreset& QualitySettings::GetCurrent() {
    return GetState().current;
}

void QualitySettings::SetPixelLightCount(int a_count) {
    GetState().current.pixelLightCount = std::max(0, a_count);
}
void QualitySettings::SetMasterTextureLimit(int a_limit) {
    GetState().current.masterTextureLimit = std::clamp(a_limit, 0, 3);
}
void QualitySettings::SetAntiAliasing(int a_samples) {
    GetState().current.antiAliasing = std::max(0, a_samples);
}
void QualitySettings::SetSoftParticles(bool a_on) {
    GetState().current.softParticles = a_on;
}
void QualitySettings::SetRealtimeReflectionProbes(bool a_on) {
    GetState().current.realtimeReflectionProbes = a_on;
}
void QualitySettings::SetBillboardsFaceCameraPosition(bool a_on) {
    GetState().current.billboardsFaceCameraPosition = a_on;
}
void QualitySettings::SetShadows(EShadowQuality a_shadows) {
    GetState().current.shadows = a_shadows;
}
void QualitySettings::SetVSyncCount(int a_count) {
    GetState().current.vSyncCount = std::max(0, a_count);
    ApplyVSync(GetState().current.vSyncCount);
}

}  // namespace korvane
