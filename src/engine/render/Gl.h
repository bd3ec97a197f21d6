#pragma once

// The one place that names the OpenGL ES headers, so the rest of the renderer states its needs once.
#include <GLES3/gl3.h>

namespace korvane {

/// True while a drawing context is current. Resources freed after the window closed skip their GL calls.
bool IsGlContextCurrent();

}  // namespace korvane
