/*
 * Gives each kind of device object a readable plural name for reports.
 */
#include "engine/render/GpuResources.h"

namespace korvane {

const char* GpuResources::Name(EGpuResource a_kind) {
    switch (a_kind) {
        case EGpuResource::Texture:
            return "textures";
        case EGpuResource::Buffer:
            return "buffers";
        case EGpuResource::VertexArray:
            return "vertex arrays";
        case EGpuResource::Program:
            return "programs";
        case EGpuResource::Framebuffer:
            return "framebuffers";
        case EGpuResource::Renderbuffer:
            return "renderbuffers";
    }
    // Reached only by a value outside the enumeration; without a `default`, compilers can warn
    // about an unnamed new kind.
    return "?";
}

}  // namespace korvane
