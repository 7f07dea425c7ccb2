#include "platform/desktop/scene_target.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/clamped_sampler.hpp"
#include "platform/desktop/shaders.hpp"

namespace engine {
namespace {

// Whether each scene pixel covers a whole number of window pixels both ways.
bool wholeRatio(int window, int scene) {
    return scene > 0 && window % scene == 0;
}

}  // namespace

SceneTarget::~SceneTarget() {
    release();
}

bool SceneTarget::create() {
    if (!upscale_.build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment))
        return false;
    glGenVertexArrays(1, &emptyVao_);
    nearest_ = makeClampedSampler(GL_NEAREST, GL_NEAREST);
    linear_ = makeClampedSampler(GL_LINEAR, GL_LINEAR);
    return true;
}

void SceneTarget::release() {
    target_.release();
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteSamplers(1, &nearest_);
    glDeleteSamplers(1, &linear_);
    emptyVao_ = nearest_ = linear_ = 0;
}

void SceneTarget::begin(float scale, int width, int height, int& sceneWidth, int& sceneHeight) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    direct_ = sceneWidth == width_ && sceneHeight == height_;
    if (direct_) {
        // Nothing to stretch: the window takes the scene itself, with no copy.
        target_.release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    target_.ensure(sceneWidth, sceneHeight, true);
    target_.bind();
}

void SceneTarget::finish() {
    if (direct_)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upscale_.use();
    glUniform1i(upscale_.uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.texture());
    // At a whole ratio (full size, half size) each scene pixel is a block of window pixels,
    // exact and, in software, a plain copy; between them the stretch is filtered.
    const bool whole = wholeRatio(width_, target_.width()) && wholeRatio(height_, target_.height());
    glBindSampler(0, whole ? nearest_ : linear_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glBindSampler(0, 0);
    // Software GL copies a tile row by row only when everything drawn on that tile is such a
    // copy; sent on its own, the scene is not held back to the widgets' blending pace.
    glFlush();
}

}  // namespace engine
