/*
 * Builds a framebuffer around the colour texture of the Texture base, with an optional depth
 * renderbuffer, and reports both objects to GpuResources as they come and go.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/GpuResources.h"

namespace korvane {

// Rounds the depth request to 0, 16 or 24 bits: 0 or less gives no depth buffer, 12 gives 16 and
// 32 gives 24.
RenderTexture::RenderTexture(int a_width, int a_height, int a_depthBits)
    : Texture(a_width, a_height),
      m_nDepthBits(a_depthBits <= 0    ? 0
                   : a_depthBits <= 16 ? 16
                                       : 24) {
    SetWrapMode(EWrapMode::Clamp);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    GpuResources::Made(EGpuResource::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GetGlName(), 0);
    if (m_nDepthBits) {
        glGenRenderbuffers(1, &m_depth);
        GpuResources::Made(EGpuResource::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, m_nDepthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              GetWidth(), GetHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    // Hands the binding back, so that making a target between draws does not redirect the ones
    // that follow.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

RenderTexture::~RenderTexture() {
    // Counted before the context check, so the totals fall even when the GL deletes below are
    // skipped.
    GpuResources::Freed(EGpuResource::Framebuffer);
    if (m_depth)
        GpuResources::Freed(EGpuResource::Renderbuffer);
    if (!IsGlContextCurrent())
        return;
    glDeleteFramebuffers(1, &m_framebuffer);
    if (m_depth)
        glDeleteRenderbuffers(1, &m_depth);
}

}  // namespace korvane
