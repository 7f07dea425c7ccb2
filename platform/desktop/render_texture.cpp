/*
 * Holds an offscreen colour texture, with a depth-stencil buffer if asked for, and the framebuffer
 * that draws into them. A caller asks for a size each time; storage that already fits is kept, and
 * any difference drops all the objects and makes new ones. The stored size and the zeroed names
 * are what tell the two cases apart, and all of it needs a current GL context.
 */
#include "platform/desktop/render_texture.hpp"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace engine {

bool bgraTexturesAvailable() {
    static const bool available = [] {
        const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return list && std::strstr(list, "GL_EXT_texture_format_BGRA8888") != nullptr;
    }();
    return available;
}

RenderTexture::~RenderTexture() {
    release();
}

// Safe to repeat: GL ignores the name 0 when deleting, and the zeroed framebuffer name makes the
// next ensure() build afresh.
void RenderTexture::release() {
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    color_ = depth_ = framebuffer_ = 0;
    width_ = height_ = 0;
}

bool RenderTexture::ensure(int width, int height, bool withDepth) {
    if (framebuffer_ && width == width_ && height == height_ && withDepth == withDepth_)
        return false;
    release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    if (bgraTexturesAvailable())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
    else
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // With one level and no mipmaps, the default minifying filter would leave a glTexImage2D
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    // The new framebuffer stays bound when this returns true, but not when the storage was kept,
    // so callers still need bind().
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
    }
    width_ = width;
    height_ = height;
    withDepth_ = withDepth;
    return true;
}

}  // namespace engine
