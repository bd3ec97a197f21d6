#include "engine/render/Gl.h"

#include <SDL2/SDL_video.h>

namespace korvane {

bool IsGlContextCurrent() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

}  // namespace korvane
