#pragma once

#include <array>
#include <cstddef>

namespace korvane {

/// The kinds of object the renderer makes on the graphics device.
enum class EGpuResource { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };
inline constexpr std::size_t kGpuResourceKinds = 6;

/// How many device objects of each kind the renderer holds now. Every place that makes or deletes one
/// reports it here, so a test can see that a screen or a battle gave back everything it took. An object
/// freed after its context is gone counts as freed: the context took it along.
class GpuResources {
public:
    static void Made(EGpuResource a_kind, int a_count = 1) { ms_live[Index(a_kind)] += a_count; }
    static void Freed(EGpuResource a_kind, int a_count = 1) { ms_live[Index(a_kind)] -= a_count; }
    static int Live(EGpuResource a_kind) { return ms_live[Index(a_kind)]; }
    static const char* Name(EGpuResource a_kind);

private:
    static std::size_t Index(EGpuResource a_kind) { return static_cast<std::size_t>(a_kind); }

    static inline std::array<int, kGpuResourceKinds> ms_live{};
};

}  // namespace korvane
