/*
 * Opens SDL's audio subsystem with the mixer on top. Open remembers its attempt, so after a
 * failure later calls return false without trying or logging again, until Close clears that
 * memory.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace korvane {

bool AudioDevice::Open() {
    if (ms_tried)
        return ms_open;
    ms_tried = true;
    // SDL reads the hint when the audio subsystem starts, so it has to be set before that.
    if (ms_withoutSoundCard)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "korvane: no sound device (%s); the game runs silent\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "korvane: no sound device (%s); the game runs silent\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    ms_open = true;
    return true;
}

void AudioDevice::Close() {
    if (ms_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ms_open = false;
    ms_tried = false;
}

}  // namespace korvane
