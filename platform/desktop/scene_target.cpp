#include "platform/desktop/scene_target.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/shaders.hpp"

namespace engine {

SceneTarget::~SceneTarget() {
    release();
}

bool SceneTarget::create() {
    if (!upscale_.build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment))
        return false;
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void SceneTarget::release() {
    releaseStorage();
    glDeleteVertexArrays(1, &emptyVao_);
    emptyVao_ = 0;
}

void SceneTarget::releaseStorage() {
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteFramebuffers(1, &framebuffer_);
    color_ = depth_ = framebuffer_ = 0;
    storedWidth_ = storedHeight_ = 0;
}

void SceneTarget::ensureStorage(int width, int height) {
    if (framebuffer_ && width == storedWidth_ && height == storedHeight_)
        return;
    releaseStorage();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    storedWidth_ = width;
    storedHeight_ = height;
}

void SceneTarget::begin(float scale, int width, int height, int& sceneWidth, int& sceneHeight) {
    width_ = width;
    height_ = height;
    sceneWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    sceneHeight_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    offscreen_ =
        emptyVao_ && width > 0 && height > 0 && (sceneWidth_ < width || sceneHeight_ < height);
    if (offscreen_) {
        ensureStorage(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    } else {
        sceneWidth_ = width;
        sceneHeight_ = height;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    sceneWidth = sceneWidth_;
    sceneHeight = sceneHeight_;
}

void SceneTarget::finish() {
    if (!offscreen_)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upscale_.use();
    glUniform2f(upscale_.uniform("uUsed"),
                static_cast<float>(sceneWidth_) / static_cast<float>(storedWidth_),
                static_cast<float>(sceneHeight_) / static_cast<float>(storedHeight_));
    glUniform1i(upscale_.uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
