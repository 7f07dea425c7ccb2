/*
 * Runs a frame's drawing in a fixed order: the scenes are gathered once per frame count, the
 * widgets prepared, the 3D scene drawn into the offscreen target, then the target finished and the
 * widgets drawn. create() has to succeed before the first draw, and release() undoes it while the
 * context is current.
 */
#include "platform/desktop/gles_view.hpp"

#include <GLES3/gl3.h>

#include <cstdlib>

#include "platform/desktop/scene_renderer.hpp"
#include "platform/desktop/screenshot.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/desktop/ui_renderer.hpp"
#include "platform/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/world.hpp"

namespace engine {

GlesView::GlesView(std::string contentDir) : contentDir_(std::move(contentDir)) {}

GlesView::~GlesView() = default;

bool GlesView::create(const std::string& regularFont, const std::string& boldFont) {
    if (!font_.load(regularFont, boldFont))
        return false;
    textures_ = std::make_unique<TextureCache>(contentDir_);
    textures_->createBuiltIns();
    scene3d_ = std::make_unique<SceneRenderer>(*textures_);
    ui_ = std::make_unique<UiRenderer>(*textures_, font_);
    if (!scene3d_->create() || !ui_->create() || !target_.create())
        return false;
    // The variable is read once, here; changing it later has no effect until create() runs again.
    if (const char* fixedScale = std::getenv("FARM_RENDER_SCALE")) {
        scale_.fix(std::strtof(fixedScale, nullptr));
        scaleFixed_ = true;
    }
    return true;
}

// The texture cache goes last because both renderers were built on a reference to it. With
// scene3d_ empty, a later draw() returns at once.
void GlesView::release() {
    ui_.reset();
    target_.release();
    scene3d_.reset();
    textures_.reset();
}

const FrameScene& GlesView::gather(const World& world) {
    const std::uint64_t frame = world.time().frameCount;
    // gatheredFrame_ starts at the largest 64-bit value, so frame 0 is gathered too. Later calls
    // with the same frame count get the stored scene.
    if (frame != gatheredFrame_) {
        scene_.gather(world);
        gatheredFrame_ = frame;
    }
    return scene_;
}

void GlesView::draw(World& world, int width, int height) {
    if (!scene3d_)
        return;
    gather(world);
    // The camera tagged "MainCamera", else whichever camera the scene has.
    const Camera* main = Camera::main(world);
    int sceneWidth = 0;
    int sceneHeight = 0;
    // The widgets first: a dim among them is applied to the scene as it is drawn.
    ui_->prepare(scene_.canvases, width, height);
    // begin() fills in sceneWidth and sceneHeight, which the scene draw below needs.
    target_.begin(sceneScale(world.renderSettings().quality), width, height, sceneWidth,
                  sceneHeight);
    scene3d_->draw(scene_, main ? main : scene_.camera, &world.renderSettings(), sceneWidth,
                   sceneHeight, world.time().time, ui_->sceneDim());
    target_.finish();
    ui_->draw();
    drawn_ = true;
}

// FARM_RENDER_SCALE, when set, wins over the player's choice: it is how frame times are measured.
float GlesView::sceneScale(RenderQuality quality) const {
    // Medium follows the scale that frameTook() feeds; Low and High ignore the frame times and sit
    // at the two limits.
    if (scaleFixed_ || quality == RenderQuality::Medium)
        return scale_.scale();
    return quality == RenderQuality::Low ? RenderScale::kMin : RenderScale::kMax;
}

bool GlesView::writeScreenshot(const std::string& path, int width, int height) const {
    if (!drawn_) {
        log::error(path + ": no frame has been drawn yet");
        return false;
    }
    return writeFramePng(path, width, height);
}

}  // namespace engine
