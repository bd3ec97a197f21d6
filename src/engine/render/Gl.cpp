/*
 * Tells whether an OpenGL context is current and counts the contexts reported through
 * `NoteGlContextMade`, starting from zero.
 */
#include "engine/render/Gl.h"

#include <SDL2/SDL_video.h>

namespace korvane {

namespace {
unsigned int g_contextSerial = 0;
}

bool IsGlContextCurrent() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

unsigned int GetGlContextSerial() {
    return g_contextSerial;
}

void NoteGlContextMade() {
    ++g_contextSerial;
}

}  // namespace korvane
