#pragma once

// The one place that names the OpenGL ES headers, so the rest of the renderer states its needs once.
#include <GLES3/gl3.h>

namespace korvane {

/// True while a drawing context is current. Resources freed after the window closed skip their GL calls.
bool IsGlContextCurrent();

/// Counts the drawing contexts made so far. What a resource sent to the device in one context is gone
/// once that context is, even though a later one may sit at the same address.
unsigned int GetGlContextSerial();
void NoteGlContextMade();

}  // namespace korvane
