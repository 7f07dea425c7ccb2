/*
 * Flattens what a world shows at this moment into a ReferenceFrame of plain vectors that can be
 * replayed without touching the scene again. takeFrame gathers the scene and copies camera and
 * light into the frame, then takeShapes fills the mesh groups and shadow spots, and takeWidgets
 * walks every canvas's object tree. The light has to be copied first, because takeShapes reads the
 * frame's sun direction to place the spots. Groups and widget runs are index ranges into shared
 * vectors, so the order of those vectors must not change afterwards. Textures are held as raw
 * pointers, so the frame does not keep them alive.
 */
#include "bench/gl_reference/reference_frame.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/desktop/blob_shadows.hpp"
#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/frame_scene.hpp"
#include "platform/desktop/obj_reader.hpp"
#include "platform/desktop/scene_view.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace reference {
namespace {

using namespace engine;

// Clamps before scaling, so values outside 0 to 1 cannot wrap, and the added half rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, cut to 255.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Writes the quad as the triangles a-b-c and a-c-d, six vertices without an index buffer. The
// corners must go round the quad in order, because a takes uvMin and c, opposite it, takes uvMax.
// Swapping a coordinate between uvMin and uvMax flips the picture, which the glyph quads use for
// v.
void push(std::vector<ReferenceFrame::QuadVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin,
          Vec2 uvMax, Color color) {
    const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b),
                                  toByte(color.a)};
    auto at = [&](Vec3 p, Vec2 uv) {
        ReferenceFrame::QuadVertex v{p, uv, {rgba[0], rgba[1], rgba[2], rgba[3]}};
        out.push_back(v);
    };
    const Vec2 ub{uvMax.x, uvMin.y}, ud{uvMin.x, uvMax.y};
    at(a, uvMin), at(b, ub), at(c, uvMax), at(a, uvMin), at(c, uvMax), at(d, ud);
}

struct Bounds {
    Vec3 low;
    Vec3 high;
};

// Transforms every vertex rather than the corners of a local box, so the result stays tight for
// rotated shapes.
Bounds boundsOf(const MeshData& mesh, const Mat4& model) {
    // The box starts inside out so that the first vertex replaces both corners. With no vertices
    // it would stay inside out.
    Bounds b{Vec3{1e30f, 1e30f, 1e30f}, Vec3{-1e30f, -1e30f, -1e30f}};
    for (const MeshVertex& v : mesh.vertices) {
        const Vec3 p = model.transformPoint(v.position);
        b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
        b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
    }
    return b;
}

// Meshes by what they are: the built-in shapes, then each file once.
class MeshTable {
public:
    MeshTable(std::vector<MeshData>& meshes, std::string contentDir)
        : meshes_(meshes), contentDir_(std::move(contentDir)) {}

    // Returns the mesh's position in the shared vector, or -1 when there is nothing to draw: a
    // null mesh or one without indices.
    int indexOf(const Mesh* mesh) {
        if (!mesh)
            return -1;
        // Only file meshes are told apart by name. Built-in shapes use an empty key, so two Mesh
        // objects with the same primitive share one entry.
        const std::string key =
            mesh->primitive == MeshPrimitive::File ? mesh->name() : std::string();
        auto found = indices_.find({mesh->primitive, key});
        if (found != indices_.end())
            return found->second;
        MeshData data = buildPrimitive(mesh->primitive);
        if (mesh->primitive == MeshPrimitive::File) {
            std::ifstream in(contentDir_ + "/" + key);
            // This text covers the failed open, where readObj is never called and so cannot give a
            // reason of its own.
            std::string why = "cannot open the file";
            if (!in || !readObj(in, data, why))
                log::error(contentDir_ + "/" + key + ": " + why);
        }
        const int index = data.indices.empty() ? -1 : static_cast<int>(meshes_.size());
        if (index >= 0)
            meshes_.push_back(std::move(data));
        // A result of -1 is stored too, so a file that yielded nothing is neither read nor logged
        // again for the next renderer using it.
        indices_.emplace(std::make_pair(mesh->primitive, key), index);
        return index;
    }

private:
    std::vector<MeshData>& meshes_;
    std::string contentDir_;
    std::map<std::pair<MeshPrimitive, std::string>, int> indices_;
};

// Collects one item per drawable renderer, sorts the items so that equal kinds touch, cuts them
// into groups, then orders the groups. The shadow spots are built from the same bounds along the
// way.
void takeShapes(ReferenceFrame& frame, const FrameScene& scene, const SceneView& view,
                const std::string& contentDir) {
    MeshTable table(frame.meshes, contentDir);
    struct Item {
        ReferenceFrame::Group group;
        float depth;
        ReferenceFrame::Instance instance;
    };
    std::vector<Item> items;
    BlobShadows shadows;
    shadows.begin();
    for (const FrameScene::MeshItem& mesh : scene.meshes) {
        const int index = table.indexOf(mesh.renderer->mesh.get());
        if (index < 0)
            continue;
        const MaterialProperties* material = mesh.renderer->drawnMaterial();
        const Color color = material ? material->color : Color{};
        const Vec2 offset = material ? material->mainTextureOffset() : Vec2{};
        const Vec2 tiling =
            material ? material->textureScale(MaterialProperties::kMainTexture) : Vec2{1, 1};
        const Bounds b = boundsOf(frame.meshes[static_cast<std::size_t>(index)], mesh.model);
        const Vec3 half = (b.high - b.low) * 0.5f;
        Item item{};
        item.group.mesh = index;
        item.group.texture = material ? material->mainTexture() : nullptr;
        // Alpha decides blending: 0.995 counts as transparent, 1 as solid.
        item.group.transparent = color.a < 0.999f;
        // Lying means the half height is under a tenth of the larger horizontal half extent. A
        // slab with halves 5, 0.2 and 3 qualifies, since 0.2 < 0.5.
        item.group.lying = half.y < 0.1f * std::max(half.x, half.z);
        // Distance of the box centre along the view direction, not straight-line distance; it is
        // negative behind the camera.
        item.depth = dot((b.low + b.high) * 0.5f - view.position, view.forward);
        std::memcpy(item.instance.model, mesh.model.data(), sizeof item.instance.model);
        const float rgba[4] = {color.r, color.g, color.b, color.a};
        const float uv[4] = {offset.x, offset.y, tiling.x, tiling.y};
        std::memcpy(item.instance.color, rgba, sizeof rgba);
        std::memcpy(item.instance.uv, uv, sizeof uv);
        items.push_back(item);
        // The mesh pointer can be followed here because a null mesh got index -1 and was skipped
        // above.
        if (mesh.renderer->mesh->primitive != MeshPrimitive::Plane)
            shadows.add(mesh.renderer->object().parent(), b.low, b.high);
        frame.triangles +=
            static_cast<int>(frame.meshes[static_cast<std::size_t>(index)].indices.size() / 3);
    }
    // Shapes of a kind together, solid ones nearest first, as any renderer would send them.
    auto kind = [](const ReferenceFrame::Group& g) {
        // Since false sorts before true, solid kinds come first. Textures compare by address,
        // which is enough to bring equal ones together.
        return std::make_tuple(g.transparent, g.lying, g.mesh, g.texture);
    };
    // Within a kind, solid items run near to far and transparent ones far to near, so blending
    // inside a group goes back to front.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (kind(a.group) != kind(b.group))
            return kind(a.group) < kind(b.group);
        return a.group.transparent ? a.depth > b.depth : a.depth < b.depth;
    });
    std::vector<std::pair<float, ReferenceFrame::Group>> groups;
    // Instances are stored in sorted order and a group opens wherever the kind changes. Kinds A,
    // A, B give A first 0, count 2 and B first 2, count 1.
    for (std::size_t i = 0; i < items.size(); ++i) {
        frame.instances.push_back(items[i].instance);
        if (i == 0 || kind(items[i].group) != kind(items[i - 1].group)) {
            groups.push_back({items[i].depth, items[i].group});
            groups.back().second.first = static_cast<std::uint32_t>(i);
        }
        ++groups.back().second.count;
    }
    // Only the groups move here; each carries its own first, so the instances stay put. A solid
    // group's depth is that of its nearest item. Transparent groups compare equal, and the stable
    // sort keeps them in kind order.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        if (a.second.transparent != b.second.transparent)
            return !a.second.transparent;
        return !a.second.transparent && a.first < b.first;
    });
    for (const auto& g : groups)
        frame.groups.push_back(g.second);
    // Each spot as the polygon around the part of it that shows, as the game draws it.
    constexpr float kGround = 0.03f;
    constexpr int kCorners = BlobShadows::kOutlineCorners;
    Vec2 outline[kCorners];
    // The zero alpha is never used: each vertex takes its alpha from the strength of its spot.
    const std::uint8_t rgba[4] = {toByte(0.06f), toByte(0.09f), toByte(0.04f), 0};
    for (const BlobShadows::Spot& s : shadows.spots(frame.sunDirection)) {
        if (!BlobShadows::outline(s.strength, 0.06f, outline))
            continue;
        auto at = [&](int i) {
            const Vec2 c = outline[i];
            // Outline corners are in units of the spot's radii, so c.x = -1 maps to u = 0, the
            // centre to 0.5 and c.x = 1 to u = 1.
            frame.shadows.push_back({{s.x + c.x * s.radiusX, kGround, s.z + c.y * s.radiusZ},
                                     {(c.x + 1) / 2, (c.y + 1) / 2},
                                     {rgba[0], rgba[1], rgba[2], toByte(s.strength)}});
        };
        // A fan around corner 0 gives kCorners - 2 triangles; eight corners would make six.
        for (int i = 1; i + 1 < kCorners; ++i)
            at(0), at(i), at(i + 1);
    }
}

// Every shown image as a quad, every shown label as its glyphs: what the HUD puts on screen.
void takeWidgets(ReferenceFrame& frame, const Object& object, const Ui& ui, const FontAtlas& font) {
    // Returning here also leaves out all children of an inactive object.
    if (!object.activeInHierarchy())
        return;
    const WidgetPlace place = ui.placeOf(object);
    const Rect& r = place.rect;
    // Neighbouring widgets with the same texture and kind extend the last run. It must be called
    // before push, because a new run records the current vertex count as its start.
    auto run = [&](const Texture* texture, bool glyphs) {
        if (frame.widgetRuns.empty() || frame.widgetRuns.back().texture != texture ||
            frame.widgetRuns.back().glyphs != glyphs)
            frame.widgetRuns.push_back(
                {texture, glyphs, static_cast<std::uint32_t>(frame.widgets.size()), 0});
    };
    // Counts from the run's start to the end of the vector, so it also holds for an extended run:
    // two images sharing a sprite give 12.
    auto close = [&] {
        frame.widgetRuns.back().count =
            static_cast<std::uint32_t>(frame.widgets.size()) - frame.widgetRuns.back().first;
    };
    if (const auto* image = object.getComponent<Image>(); image && image->enabled()) {
        // Progress bars show their filled share (the bars are horizontal).
        const float right = image->type == ImageType::Filled
                                ? r.min.x + (r.max.x - r.min.x) * image->fillAmount()
                                : r.max.x;
        run(image->sprite.get(), false);
        push(frame.widgets, {r.min.x, r.min.y, 0}, {right, r.min.y, 0}, {right, r.max.y, 0},
             {r.min.x, r.max.y, 0}, {0, 0}, {1, 1}, image->color);
        close();
    }
    for (const auto& owned : object.components()) {
        const auto* label = dynamic_cast<const Label*>(owned.get());
        if (!label || !label->enabled() || label->text.empty())
            continue;
        std::u32string shown(label->text.begin(), label->text.end());
        std::vector<PlacedGlyph> glyphs;
        label->layout(shown, glyphs);
        const float size = static_cast<float>(label->fontSize) * place.scale;
        // The weight follows the unscaled font size, so resizing the screen does not change it.
        const FontWeight weight = weightFor(static_cast<float>(label->fontSize));
        // The glyphs flag keeps text apart from an image without a sprite, whose texture is null
        // as well.
        run(nullptr, true);
        for (const PlacedGlyph& g : glyphs) {
            FontAtlas::Quad q{};
            if (!font.quad(shown[g.index], size, weight, q))
                continue;
            // Centres the ascent in the glyph's box: a box centre of 100 and an ascent of 20 put
            // the baseline at 90. The atlas quad's y is then subtracted, so a y0 of -20 lands at
            // 110.
            const float baseline = (g.box.min.y + g.box.max.y) / 2 - font.ascent(size, weight) / 2;
            const float x = g.box.min.x;
            push(frame.widgets, {x + q.x0, baseline - q.y1, 0}, {x + q.x1, baseline - q.y1, 0},
                 {x + q.x1, baseline - q.y0, 0}, {x + q.x0, baseline - q.y0, 0}, {q.u0, q.v1},
                 {q.u1, q.v0}, label->color);
        }
        close();
    }
    for (const Object* child : object.children())
        takeWidgets(frame, *child, ui, font);
}

}  // namespace

ReferenceFrame takeFrame(World& world, const FontAtlas& font, const std::string& contentDir,
                         int width, int height) {
    FrameScene scene;
    scene.gather(world);
    const Camera* main = Camera::main(world);
    // Without a main camera, the view falls back to the one found while gathering.
    const SceneView view = viewOf(main ? main : scene.camera, width, height);
    const SceneLighting light = lightingOf(scene.sun, &world.renderSettings());
    ReferenceFrame frame;
    frame.viewProjection = view.viewProjection;
    frame.skyViewProjection = view.skyViewProjection;
    frame.cameraPosition = view.position;
    frame.sunDirection = light.sunDirection;
    frame.sunColor = light.sunColor;
    frame.skyAmbient = light.skyAmbient;
    frame.groundAmbient = light.groundAmbient;
    takeShapes(frame, scene, view, contentDir);
    for (const Canvas* canvas : scene.canvases)
        takeWidgets(frame, canvas->object(), world.ui(), font);
    return frame;
}

}  // namespace reference
