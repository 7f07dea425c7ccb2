#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl_program.hpp"
#include "platform/desktop/layer_cover.hpp"
#include "platform/desktop/render_texture.hpp"
#include "platform/desktop/screen_dim.hpp"
#include "platform/math.hpp"
#include "platform/ui/rect.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine {

class Canvas;
class FontAtlas;
class Image;
class Label;
class Object;
class Slider;
class TextureCache;

// Draws the canvases over the 3D view: images (plain, filled, tinted by their button), text
// from the glyph atlas, sliders. One batch per texture; widgets draw parent first, then
// children, later siblings over earlier ones, canvases by sort order.
//
// The widgets are drawn into a layer that is laid over the window each frame, and drawn again
// only when what they would draw changes: most frames the HUD stands still, and software GL
// lays a finished layer over the window for a fraction of what drawing it costs.
//
// A plain colour over the whole window (the dim behind a panel) is not drawn at all: the widgets
// under it take on its colour change, and so does the scene (sceneDim), where its colours are
// made. Software GL would otherwise blend every pixel of the window once more.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, const FontAtlas& font) : textures_(textures), font_(font) {}
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool create();
    // Before the scene is drawn: what the widgets will draw this frame, and so sceneDim.
    void prepare(const std::vector<const Canvas*>& canvases, int width, int height);
    const ScreenDim& sceneDim() const { return sceneDim_; }
    // Over the scene: the widgets prepared.
    void draw();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::uint8_t color[4];
        bool operator==(const Vertex&) const = default;
    };
    // A run of vertices drawn with one texture.
    struct Batch {
        GLuint texture = 0;
        bool coverage = false;
        GLint first = 0;
        GLsizei count = 0;
        bool operator==(const Batch&) const = default;
    };

    void drawWidget(const Object& object, const Rect& parent, float scale, bool isRoot);
    void drawImage(const Image& image, const Rect& rect, Color tint);
    void drawLabel(const Label& label, const Rect& rect, float scale, Color tint);
    void drawSlider(const Slider& slider, const Rect& rect, float scale, Color tint);
    bool onScreen(const Rect& r) const;
    bool coversWindow(const Rect& r) const;
    bool texturedSoFar() const;
    void foldDim(Color color);
    void use(GLuint texture, bool coverage);
    void useSolid();
    void quad(const Rect& r, Vec2 uvMin, Vec2 uvMax, Color color);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color color);
    void flush();
    bool layerIsCurrent() const;
    void drawLayer();
    void uploadCover();
    void composite();

    // A label's characters as last laid out; laid out again only when something that places
    // them changes, so steady text costs neither layout nor allocation.
    struct LaidOut {
        std::string text;
        std::u32string shown;
        Rect rect;
        float size = 0;
        int alignment = 0;
        bool wrap = false;
        std::vector<PlacedGlyph> glyphs;
        std::uint64_t seenFrame = 0;
    };
    const LaidOut& laidOut(const Label& label, const Rect& rect, float size);

    TextureCache& textures_;
    const FontAtlas& font_;
    GlProgram program_;
    GlProgram coverageProgram_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint fontTexture_ = 0;
    GLuint roundTexture_ = 0;
    GLuint sampler_ = 0;
    GLuint glyphSampler_ = 0;
    std::size_t capacity_ = 0;
    Rect safe_;  // the screen less its edge covers and the device's insets
    int width_ = 0;
    int height_ = 0;
    GLuint texture_ = 0;
    bool coverage_ = false;
    std::size_t batchStart_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    // What the layer holds now; swapped with the frame's lists when it is drawn again.
    std::vector<Vertex> layerVertices_;
    std::vector<Batch> layerBatches_;
    RenderTexture layer_;
    bool layerValid_ = false;
    LayerCover cover_;
    GlProgram compositeProgram_;
    GLuint coverVao_ = 0;
    GLuint coverVbo_ = 0;
    std::size_t coverCapacity_ = 0;
    GLsizei coverVertices_ = 0;
    std::vector<Vec2> coverCorners_;
    ScreenDim sceneDim_;
    std::vector<const Canvas*> order_;
    std::unordered_map<const Label*, LaidOut> laidOut_;
    std::u32string decoded_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
