#pragma once

#include "engine/render/Texture.h"

namespace korvane {

/// A texture that cameras draw into, with its own depth buffer. Shown like any texture afterwards.
class RenderTexture : public Texture {
public:
    /// `a_depthBits` is 0, 16 or 24. Sizes are kept between 1 and the largest the device allows.
    RenderTexture(int a_width, int a_height, int a_depthBits = 16);
    ~RenderTexture() override;

    int GetDepthBits() const { return m_nDepthBits; }
    unsigned int GetFramebuffer() const { return m_framebuffer; }

private:
    unsigned int m_framebuffer = 0;
    unsigned int m_depth = 0;
    int m_nDepthBits = 0;
};

}  // namespace korvane
