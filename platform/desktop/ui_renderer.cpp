/*
 * Draws the UI canvases as triangles gathered on the CPU and laid over the scene through an
 * off-screen layer. Once create() has succeeded, a frame calls prepare(), which walks the widget
 * trees and appends vertices, then draw(), which repaints the layer if vertices or batches differ
 * from those it holds, and blends it over the window. Text and plain fills read the same glyph
 * texture and so share batches; use() closes the open batch when the texture or coverage flag
 * changes. A dim over the whole window may be folded into vertex colours and sceneDim_ instead of
 * being drawn.
 */
#include "platform/desktop/ui_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/array_buffer.hpp"
#include "platform/desktop/clamped_sampler.hpp"
#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/mat4.hpp"
#include "platform/desktop/shaders.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/desktop/vertex_attribute.hpp"
#include "platform/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// Clamps first, as converting an out-of-range float to a byte is undefined, then rounds to
// nearest: 0.5 gives 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// UTF-8 to characters into a buffer kept between frames (invalid bytes read as U+FFFD).
void decodeInto(const std::string& text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110
        // three. A stray continuation byte gives -1, and a sequence cut off by the end of the text
        // is caught by the size test below.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1f, 0x0f or 0x07 for one, two or
        // three following bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence just the lead byte is skipped, so a good character right behind it
        // is still read.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
}

// An anti-aliased white disc, for slider knobs.
GLuint makeRoundTexture() {
    constexpr int kSize = 64;
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
            float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
            // Distance inside a circle of radius 31. Alpha runs from 0 to 1 over the one pixel
            // around that edge, and the outermost pixels stay clear. The colour is white even
            // where alpha is 0, so filtering does not darken the rim.
            float edge = kSize / 2.0f - 1 - std::sqrt(dx * dx + dy * dy);
            auto* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = toByte(edge + 0.5f);
        }
    return TextureCache::upload(pixels.data(), kSize, kSize, false);
}

constexpr Color kLinkColour{0.55f, 0.8f, 1.0f, 1.0f};

// Links are half-open ranges of character indexes: one with first 3 and end 5 holds characters 3
// and 4.
bool inLink(const RichText& text, std::size_t index) {
    for (const TextLink& link : text.links())
        if (index >= link.first && index < link.end)
            return true;
    return false;
}

// A fill gives this one point for all its corners, so its pixels read the same spot of the glyph
// texture and take their colour from the vertices.
constexpr Vec2 kSolid{FontAtlas::kSolidU, FontAtlas::kSolidV};

Rect inset(const Rect& r, float dx, float dy) {
    return {{r.min.x + dx, r.min.y + dy}, {r.max.x - dx, r.max.y - dy}};
}

}  // namespace

UiRenderer::~UiRenderer() {
    layer_.release();
    glDeleteBuffers(1, &coverVbo_);
    glDeleteVertexArrays(1, &coverVao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &fontTexture_);
    glDeleteTextures(1, &roundTexture_);
    glDeleteSamplers(1, &sampler_);
    glDeleteSamplers(1, &glyphSampler_);
}

// The programs are built first, so a failure returns before a buffer, vertex array or texture has
// been generated here.
bool UiRenderer::create() {
    if (!program_.build("ui", shaders::kUiVertex, shaders::kUiFragment) ||
        !coverageProgram_.build("ui coverage", shaders::kUiVertex, shaders::kUiFragment,
                                "#define COVERAGE\n") ||
        !compositeProgram_.build("ui layer", shaders::kLayerVertex, shaders::kLayerFragment))
        return false;
    glGenVertexArrays(1, &coverVao_);
    glGenBuffers(1, &coverVbo_);
    glBindVertexArray(coverVao_);
    glBindBuffer(GL_ARRAY_BUFFER, coverVbo_);
    vertexAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
    glBindVertexArray(0);
    coverCorners_.reserve(6 * 64);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    vertexAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    vertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    vertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color), GL_TRUE);
    glBindVertexArray(0);

    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // The atlas has one byte per texel, and GL by default expects rows to start at multiples of
    // four bytes. The default is put back after the upload for the code that relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasWidth, FontAtlas::kAtlasHeight, 0,
                 GL_RED, GL_UNSIGNED_BYTE, font_.pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    roundTexture_ = makeRoundTexture();
    // Widgets are drawn near their own size: one mip level per read is enough, and software GL
    // reads it for half the cost of blending two.
    sampler_ = makeClampedSampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    // The glyph atlas has no mip levels.
    glyphSampler_ = makeClampedSampler(GL_LINEAR, GL_LINEAR);
    // Room for 512 quads of six vertices; a fuller frame still works, but the vectors have to
    // grow.
    vertices_.reserve(6 * 512);
    layerVertices_.reserve(6 * 512);
    batches_.reserve(64);
    layerBatches_.reserve(64);
    laidOut_.reserve(64);
    decoded_.reserve(256);
    order_.reserve(16);
    return true;
}

// Rebuilds the vertex and batch lists from the canvases, lowest sortOrder first, so higher ones
// are painted over them. The walk relies on width_, height_ and safe_, which is why they are set
// before the first widget.
void UiRenderer::prepare(const std::vector<const Canvas*>& canvases, int width, int height) {
    // Insertion sort: stable, in place (std::stable_sort may allocate), and there are few.
    order_.assign(canvases.begin(), canvases.end());
    for (std::size_t i = 1; i < order_.size(); ++i)
        for (std::size_t j = i; j > 0 && order_[j - 1]->sortOrder > order_[j]->sortOrder; --j)
            std::swap(order_[j - 1], order_[j]);
    width_ = width;
    height_ = height;
    safe_ = canvases.empty() ? Rect{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}}
                             : canvases.front()->world().ui().safeRect();
    // After a repaint these lists hold an older frame, swapped in by drawLayer(). Clearing them
    // keeps their memory for reuse.
    vertices_.clear();
    batches_.clear();
    batchStart_ = 0;
    texture_ = 0;
    sceneDim_ = {};
    // Dates the label layouts used in this walk: an entry last used in frame 100 is dropped in
    // frame 701.
    ++frame_;
    for (const Canvas* canvas : order_)
        drawWidget(canvas->object(), canvas->screenRect(), canvas->scaleFactor(), true);
    // use() closes a batch just when the state changes, so the last one is still open here and
    // would otherwise not be drawn.
    flush();
    // Labels not drawn for a while (gone, or hidden) are forgotten; erasing never allocates.
    for (auto it = laidOut_.begin(); it != laidOut_.end();)
        it = it->second.seenFrame + 600 < frame_ ? laidOut_.erase(it) : std::next(it);
}

// Needs a prepare() before each call, because a repaint swaps the prepared lists away. With no
// vertices the window is left as it is.
void UiRenderer::draw() {
    if (vertices_.empty() || width_ <= 0 || height_ <= 0)
        return;
    // A true result makes the layer's old content count as lost, so it is repainted even when the
    // widgets have not changed.
    if (layer_.ensure(width_, height_, false))
        layerValid_ = false;
    if (!layerIsCurrent())
        drawLayer();
    composite();
}

// Compares the full lists, so a moved corner or a changed colour leads to a repaint. Textures are
// compared by id: new pixels under an old id would go unnoticed unless layerValid_ is cleared.
bool UiRenderer::layerIsCurrent() const {
    return layerValid_ && batches_ == layerBatches_ && vertices_ == layerVertices_;
}

// Widgets blend over a clear layer with their alpha for colour and "one" for coverage, which
// leaves the layer holding colour already multiplied by its coverage: laid over the scene
// with "one, one minus alpha" it gives what blending each widget over the scene would.
void UiRenderer::drawLayer() {
    layer_.bind();
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The layer's rows run bottom-up like the window's, so the same screen transform serves.
    const Mat4 screen = Mat4::screen(static_cast<float>(width_), static_cast<float>(height_));
    // program_ has to come last: it is then the one in use after the loop, which is what inUse
    // starts from.
    for (const GlProgram* program : {&coverageProgram_, &program_}) {
        program->use();
        glUniformMatrix4fv(program->uniform("uScreen"), 1, GL_FALSE, screen.data());
        glUniform1i(program->uniform("uTexture"), 0);
    }
    const GlProgram* inUse = &program_;
    glBindVertexArray(vao_);
    fillArrayBuffer(vbo_, vertices_.data(), vertices_.size() * sizeof(Vertex), capacity_);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : textures_.white());
        glBindSampler(0, batch.coverage ? glyphSampler_ : sampler_);
        const GlProgram* wanted = batch.coverage ? &coverageProgram_ : &program_;
        if (wanted != inUse) {
            wanted->use();
            inUse = wanted;
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // A bound sampler overrides a texture's own filter and wrap settings, so it is taken off the
    // unit before other drawing uses it.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What was just drawn becomes the reference for layerIsCurrent(), and the old reference
    // becomes scratch space for the next prepare(), without copying. uploadCover() reads
    // layerVertices_, so it has to follow the swap.
    std::swap(vertices_, layerVertices_);
    std::swap(batches_, layerBatches_);
    layerValid_ = true;
    uploadCover();
}

// Gives cover_ the bounding box of each triangle and turns the rectangles it returns into
// geometry, so composite() need not blend the whole window. Those rectangles must not overlap: the
// layer would be blended twice where they did.
void UiRenderer::uploadCover() {
    cover_.begin(width_, height_);
    for (std::size_t i = 0; i + 2 < layerVertices_.size(); i += 3) {
        const Vec2 a = layerVertices_[i].position;
        const Vec2 b = layerVertices_[i + 1].position;
        const Vec2 c = layerVertices_[i + 2].position;
        cover_.add({{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                    {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}});
    }
    coverCorners_.clear();
    for (const Rect& r : cover_.rects())
        coverCorners_.insert(coverCorners_.end(),
                             {r.min, {r.max.x, r.min.y}, r.max, r.min, r.max, {r.min.x, r.max.y}});
    coverVertices_ = static_cast<GLsizei>(coverCorners_.size());
    fillArrayBuffer(coverVbo_, coverCorners_.data(), coverCorners_.size() * sizeof(Vec2),
                    coverCapacity_);
}

void UiRenderer::composite() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    compositeProgram_.use();
    const Mat4 screen = Mat4::screen(static_cast<float>(width_), static_cast<float>(height_));
    glUniformMatrix4fv(compositeProgram_.uniform("uScreen"), 1, GL_FALSE, screen.data());
    glUniform2f(compositeProgram_.uniform("uInverseSize"), 1.0f / static_cast<float>(width_),
                1.0f / static_cast<float>(height_));
    glUniform1i(compositeProgram_.uniform("uLayer"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer_.texture());
    glBindVertexArray(coverVao_);
    // The count and the buffer date from the last repaint and stay right for as long as the layer
    // is reused.
    glDrawArrays(GL_TRIANGLES, 0, coverVertices_);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Paints an object's own components in order and then its children over them, so an inactive
// object hides its whole subtree. Children are placed within this object's rectangle, but its tint
// is not handed down. A root keeps the rectangle it is given, as does an object without an enabled
// RectLayout.
void UiRenderer::drawWidget(const Object& object, const Rect& parent, float scale, bool isRoot) {
    if (!object.activeInHierarchy())
        return;
    Rect rect = parent;
    if (!isRoot)
        if (const auto* layout = object.getComponent<RectLayout>(); layout && layout->enabled())
            rect = layout->place(parent, scale);
    // A button, hold button or slider tints the graphics on its own object.
    Color tint;
    if (const auto* selectable = object.getComponent<Selectable>();
        selectable && selectable->enabled())
        tint = selectable->currentTint();
    for (const auto& owned : object.components()) {
        const Component* c = owned.get();
        if (!c->enabled())
            continue;
        // The first matching type wins. A RichText arrives through the Label test and is told
        // apart in drawLabel().
        if (const auto* image = dynamic_cast<const Image*>(c))
            drawImage(*image, rect, tint);
        else if (const auto* slider = dynamic_cast<const Slider*>(c))
            drawSlider(*slider, rect, scale, tint);
        else if (const auto* label = dynamic_cast<const Label*>(c))
            drawLabel(*label, rect, scale, tint);
    }
    for (const Object* child : object.children())
        drawWidget(*child, rect, scale, false);
}

// Tries the cheapest way first: nothing for a clear or off-screen image, a folded dim for a plain
// one over the whole window, then a turned quad, an upright quad, or the part that fillAmount()
// leaves showing.
void UiRenderer::drawImage(const Image& image, const Rect& rect, Color tint) {
    const Color color = times(image.color, tint);
    // A clear image (a fade at rest, a hit area) would cost a blended pass over its whole
    // rectangle for nothing.
    if (color.a < 0.004f || !onScreen(rect))
        return;
    // A plain colour is drawn from the solid rows of the glyph texture, so panels and their
    // labels go out in one batch.
    const Texture* sprite = image.sprite.get();
    // Filled and rotated images are left out because they may not cover their whole rectangle,
    // which folding a dim takes for granted.
    const bool plain = !sprite && image.type != ImageType::Filled && image.rotation == 0;
    if (plain && coversWindow(rect)) {
        // The widgets under a coloured dim can only take it on when their colour is all their
        // own (plain colour and text); a black one only darkens, which any tint can.
        const bool black = color.r == 0 && color.g == 0 && color.b == 0;
        if (black || !texturedSoFar()) {
            foldDim(color);
            return;
        }
    }
    if (sprite)
        use(textures_.get(sprite), false);
    else
        useSolid();
    // Pictures are uploaded top row first, so v = 0 is their top. On a screen whose y grows
    // upwards, the bottom-left corner therefore goes with (0, 1).
    auto uv = [&](Vec2 imageUv) { return sprite ? imageUv : kSolid; };
    if (image.type != ImageType::Filled && image.rotation != 0) {
        constexpr float kDegToRad = 3.14159265358979f / 180.0f;
        const Vec2 centre = (rect.min + rect.max) * 0.5f;
        const float c = std::cos(image.rotation * kDegToRad),
                    s = std::sin(image.rotation * kDegToRad);
        // Clockwise on a screen whose y grows upwards.
        auto turned = [&](Vec2 p) {
            // At 90 degrees c is 0 and s is 1, so a point 10 to the right of the centre lands 10
            // below it.
            const Vec2 d = p - centre;
            return Vec2{centre.x + d.x * c + d.y * s, centre.y - d.x * s + d.y * c};
        };
        const Vec2 a = turned(rect.min), b = turned({rect.max.x, rect.min.y});
        const Vec2 cc = turned(rect.max), d = turned({rect.min.x, rect.max.y});
        triangle(a, b, cc, uv({0, 1}), uv({1, 1}), uv({1, 0}), color);
        triangle(a, cc, d, uv({0, 1}), uv({1, 0}), uv({0, 0}), color);
        return;
    }
    if (image.type != ImageType::Filled) {
        quad(rect, uv({0, 1}), uv({1, 0}), color);
        return;
    }
    const float fill = image.fillAmount();
    if (fill <= 0)
        return;
    switch (image.fillMethod) {
        case FillMethod::Horizontal: {
            // The rectangle and its u range are cut at the same fraction, so the picture is
            // uncovered rather than squeezed: a fill of 0.25 on a width of 200 draws 50 pixels
            // with u from 0 to 0.25.
            Rect part{rect.min, {rect.min.x + rect.width() * fill, rect.max.y}};
            quad(part, uv({0, 1}), uv({fill, 0}), color);
            break;
        }
        case FillMethod::Vertical: {
            // Grows from the bottom edge: at a fill of 0.25 the lowest quarter is drawn, with v
            // from 1 at the bottom to 0.75.
            Rect part{rect.min, {rect.max.x, rect.min.y + rect.height() * fill}};
            quad(part, uv({0, 1}), uv({1, 1 - fill}), color);
            break;
        }
        case FillMethod::Radial360: {
            // Clockwise from the top, as a fan of thin slices cut at the rectangle's edge.
            const Vec2 centre{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
            const float hw = rect.width() / 2;
            const float hh = rect.height() / 2;
            // Follows a ray from the centre, its angle measured from straight up, to whichever
            // side it meets first. With both halves 50, 45 degrees gives t = 70.7, the corner. The
            // small threshold avoids dividing by almost zero when the ray runs along an axis.
            auto edge = [&](float angle) {
                float dx = std::sin(angle), dy = std::cos(angle);
                float t = std::min(std::fabs(dx) > 1e-5f ? hw / std::fabs(dx) : 1e9f,
                                   std::fabs(dy) > 1e-5f ? hh / std::fabs(dy) : 1e9f);
                return Vec2{centre.x + dx * t, centre.y + dy * t};
            };
            // The divisions are sound because onScreen() has already turned away rectangles
            // without width or height.
            auto uvOf = [&](Vec2 p) {
                return uv(
                    {(p.x - rect.min.x) / rect.width(), 1 - (p.y - rect.min.y) / rect.height()});
            };
            constexpr int kSlices = 48;
            // A full circle takes 48 slices of 7.5 degrees and half a circle 24. Rounding up keeps
            // slices from getting wider than that, and a tiny fill still gets one.
            const int slices = std::max(1, static_cast<int>(std::ceil(kSlices * fill)));
            const float total = fill * 6.2831853f;
            for (int i = 0; i < slices; ++i) {
                Vec2 a = edge(total * static_cast<float>(i) / static_cast<float>(slices));
                Vec2 b = edge(total * static_cast<float>(i + 1) / static_cast<float>(slices));
                triangle(centre, a, b, uvOf(centre), uvOf(a), uvOf(b), color);
            }
            break;
        }
    }
}

bool UiRenderer::onScreen(const Rect& r) const {
    return r.max.x > 0 && r.max.y > 0 && r.min.x < static_cast<float>(width_) &&
           r.min.y < static_cast<float>(height_) && r.width() > 0 && r.height() > 0;
}

// As far as a canvas kept clear of the edges reaches: a dim laid out clear of a banner or a
// phone's notch still darkens the scene under them, rather than leaving bright strips there.
bool UiRenderer::coversWindow(const Rect& r) const {
    return r.min.x <= safe_.min.x && r.min.y <= safe_.min.y && r.max.x >= safe_.max.x &&
           r.max.y >= safe_.max.y;
}

// Whether anything drawn so far reads its colour from a picture rather than from its vertices.
bool UiRenderer::texturedSoFar() const {
    for (const Batch& batch : batches_)
        if (!batch.coverage)
            return true;
    // The open batch is not in batches_ yet, so it is judged by the current coverage flag, and
    // just when it has vertices.
    return vertices_.size() > batchStart_ && !coverage_;
}

// Applies a dim to the vertices queued so far instead of blending a quad over the window. Their
// alpha is left alone, since it says how much of the background they cover. Widgets added later
// are not dimmed, which matches the painting order.
void UiRenderer::foldDim(Color color) {
    const ScreenDim dim = ScreenDim{}.then(color);
    for (Vertex& v : vertices_) {
        const Color c = dim.apply(Color{static_cast<float>(v.color[0]) / 255,
                                        static_cast<float>(v.color[1]) / 255,
                                        static_cast<float>(v.color[2]) / 255, 1});
        v.color[0] = toByte(c.r);
        v.color[1] = toByte(c.g);
        v.color[2] = toByte(c.b);
    }
    // Several dims in one frame add up here in drawing order, starting from the reset in
    // prepare().
    sceneDim_ = sceneDim_.then(color);
}

void UiRenderer::drawSlider(const Slider& slider, const Rect& rect, float scale, Color tint) {
    const float value = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    // At scale 1, a rectangle 40 high gets a track of 12 and a knob of 28.8; one 10 high gets the
    // minimum track of 4 and a knob of 9.6.
    const float trackHeight = std::max(4.0f * scale, rect.height() * 0.3f);
    const float knob = std::min(rect.height(), trackHeight * 2.4f);
    // The track is shortened by half a knob at both ends, so the knob stays inside the rectangle
    // at values 0 and 1.
    Rect track = inset(rect, knob / 2, (rect.height() - trackHeight) / 2);
    useSolid();
    quad(track, kSolid, kSolid, times({0.12f, 0.14f, 0.12f, 0.55f}, tint));
    Rect filled{track.min, {track.min.x + track.width() * value, track.max.y}};
    quad(filled, kSolid, kSolid, times({0.45f, 0.78f, 0.28f, 1}, tint));
    const Vec2 centre{track.min.x + track.width() * value, (track.min.y + track.max.y) / 2};
    use(roundTexture_, false);
    const float r = knob / 2;
    // The knob's shadow is the same disc in black, moved down by one scaled unit and drawn first
    // so the knob lies over it.
    quad({{centre.x - r, centre.y - r - scale}, {centre.x + r, centre.y + r - scale}}, {0, 0},
         {1, 1}, {0, 0, 0, 0.3f * tint.a});
    quad({{centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}}, {0, 0}, {1, 1},
         times({1, 1, 1, 1}, tint));
}

// Returns the label's layout, redone just when something it depends on has changed. Plain text is
// compared as UTF-8, so an unchanged label is not decoded again. The reference stays valid until
// prepare() drops the entry.
const UiRenderer::LaidOut& UiRenderer::laidOut(const Label& label, const Rect& rect, float size) {
    LaidOut& cached = laidOut_[&label];
    cached.seenFrame = frame_;
    const auto* rich = dynamic_cast<const RichText*>(&label);
    const int alignment = static_cast<int>(label.alignment);
    const bool same = cached.rect == rect && cached.size == size && cached.alignment == alignment &&
                      cached.wrap == label.wrap &&
                      (rich ? cached.shown == rich->shownText() : cached.text == label.text);
    if (same)
        return cached;
    if (rich) {
        cached.shown = rich->shownText();
    } else {
        cached.text = label.text;
        decodeInto(label.text, decoded_);
        cached.shown = decoded_;
    }
    cached.rect = rect;
    cached.size = size;
    cached.alignment = alignment;
    cached.wrap = label.wrap;
    // The fields compared above decide when this runs again; a new label property that affects
    // layout has to be added there too.
    label.layout(cached.shown, cached.glyphs);
    return cached;
}

void UiRenderer::drawLabel(const Label& label, const Rect& rect, float scale, Color tint) {
    const auto* rich = dynamic_cast<const RichText*>(&label);
    const float size = static_cast<float>(label.fontSize) * scale;
    // Asked for before the test for clear text, so a label that is faded out keeps its entry fresh
    // and need not be laid out again when it returns.
    const LaidOut& text = laidOut(label, rect, size);
    if (text.shown.empty() || label.color.a * tint.a < 0.004f)
        return;
    // The face of the authored size, whatever size the window makes of it.
    const FontWeight weight = weightFor(static_cast<float>(label.fontSize));
    const float ascent = font_.ascent(size, weight);
    const float inner = ascent + font_.descent(size, weight);
    const Color color = times(label.color, tint);
    // Light text gets a soft drop shadow, so it reads over the bright sky and fields too.
    const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const bool shadow = luma > 0.55f;
    const float drop = std::max(1.0f, size * 0.06f);
    use(fontTexture_, true);
    // The shadows of the whole label go first, so none falls on a neighbouring letter. Dark text
    // starts at pass 1 and has no shadow.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        const Color c = pass == 0 ? Color{0, 0, 0, 0.45f * color.a} : color;
        const float dx = pass == 0 ? drop : 0;
        const float dy = pass == 0 ? -drop : 0;
        for (const PlacedGlyph& g : text.glyphs) {
            FontAtlas::Quad q{};
            if (!font_.quad(text.shown[g.index], size, weight, q))
                continue;
            // Centres ascent plus descent in the glyph's box. With the box top at 100, a height of
            // 30, ascent 16 and descent 4, the baseline is 100 - 5 - 16 = 79.
            const float baseline = g.box.max.y - (g.box.height() - inner) / 2 - ascent + dy;
            const float x = g.box.min.x + dx;
            // Links read as links: their own colour, and a line under them (below).
            const bool link = pass == 1 && rich && inLink(*rich, g.index);
            // The atlas quad measures y downwards from the baseline, so it is subtracted, and its
            // lower edge y1 with v1 becomes the bottom of the screen rectangle.
            quad({{x + q.x0, baseline - q.y1}, {x + q.x1, baseline - q.y0}}, {q.u0, q.v1},
                 {q.u1, q.v0}, link ? times(kLinkColour, tint) : c);
        }
    }
    if (!rich || rich->links().empty())
        return;
    // This is the state the letters were drawn with, so the underlines join their batch.
    useSolid();
    const float thickness = std::max(1.0f, size * 0.07f);
    for (const PlacedGlyph& g : text.glyphs) {
        if (!inLink(*rich, g.index))
            continue;
        const float baseline = g.box.max.y - (g.box.height() - inner) / 2 - ascent;
        const float under = baseline - size * 0.12f;
        quad({{g.box.min.x, under - thickness}, {g.box.max.x, under}}, kSolid, kSolid,
             times(kLinkColour, tint));
    }
}

void UiRenderer::useSolid() {
    use(fontTexture_, true);
}

// flush() records the current texture and flag, so it must run before they are replaced; otherwise
// the waiting vertices would be drawn with the new ones.
void UiRenderer::use(GLuint texture, bool coverage) {
    if (texture == texture_ && coverage == coverage_)
        return;
    flush();
    texture_ = texture;
    coverage_ = coverage;
}

void UiRenderer::quad(const Rect& r, Vec2 uvMin, Vec2 uvMax, Color color) {
    // uvMin goes with the bottom-left corner, uvMax with the top-right one.
    const Vec2 a = r.min, b{r.max.x, r.min.y}, c = r.max, d{r.min.x, r.max.y};
    const Vec2 ua = uvMin, ub{uvMax.x, uvMin.y}, uc = uvMax, ud{uvMin.x, uvMax.y};
    triangle(a, b, c, ua, ub, uc, color);
    triangle(a, c, d, ua, uc, ud, color);
}

// Appends to the open batch, so the caller must have chosen the texture with use() or useSolid()
// first.
void UiRenderer::triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, Color color) {
    const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b),
                                  toByte(color.a)};
    vertices_.push_back({a, ua, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    vertices_.push_back({b, ub, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    vertices_.push_back({c, uc, {rgba[0], rgba[1], rgba[2], rgba[3]}});
}

// Closes the run of vertices added since the last batch: a start of 12 and a size of 30 give first
// 12, count 18. An empty run adds no batch, so switching state twice in a row costs no draw call.
void UiRenderer::flush() {
    if (vertices_.size() == batchStart_)
        return;
    batches_.push_back({texture_, coverage_, static_cast<GLint>(batchStart_),
                        static_cast<GLsizei>(vertices_.size() - batchStart_)});
    batchStart_ = vertices_.size();
}

}  // namespace engine
