#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/frame_scene.hpp"
#include "platform/desktop/render_scale.hpp"
#include "platform/desktop/scene_target.hpp"
#include "platform/render/render_settings.hpp"

namespace engine {

class SceneRenderer;
class TextureCache;
class UiRenderer;
class World;

// Everything a frame draws into one OpenGL ES 3.0 (or WebGL2) context, whoever made the
// context: the 3D scene offscreen at the render scale (as the quality setting asks), stretched
// over the drawable, and the
// widgets over it at full resolution. The desktop and the browser backends share it; they only
// bring the context, the drawable's size and the frame times.
class GlesView {
public:
    explicit GlesView(std::string contentDir);
    ~GlesView();
    GlesView(const GlesView&) = delete;
    GlesView& operator=(const GlesView&) = delete;

    // With the context current. False, with an error line, when a font or a shader fails.
    bool create(const std::string& regularFont, const std::string& boldFont);
    // While the context is still there.
    void release();

    // The real font's measures, for the widgets' layout.
    const GlyphMetrics& glyphs() const { return font_; }
    // One walk over the scenes per frame, shared by drawing and the next frame's input (nothing
    // is destroyed between the end of one frame and the input of the next).
    const FrameScene& gather(const World& world);
    void draw(World& world, int width, int height);
    bool drawn() const { return drawn_; }
    // From one presented frame to the next, for the render scale.
    void frameTook(double milliseconds) { scale_.addFrame(milliseconds); }
    // The frame just drawn as a PNG file, before it is presented.
    bool writeScreenshot(const std::string& path, int width, int height) const;

private:
    float sceneScale(RenderQuality quality) const;

    std::string contentDir_;
    FontAtlas font_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene3d_;
    std::unique_ptr<UiRenderer> ui_;
    SceneTarget target_;
    RenderScale scale_;
    FrameScene scene_;
    std::uint64_t gatheredFrame_ = ~0ull;
    bool scaleFixed_ = false;
    bool drawn_ = false;
};

}  // namespace engine
