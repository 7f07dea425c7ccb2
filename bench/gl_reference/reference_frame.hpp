#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/mat4.hpp"
#include "platform/desktop/primitive_mesh.hpp"
#include "platform/math.hpp"

namespace engine {
class FontAtlas;
class Texture;
class World;
}  // namespace engine

namespace reference {

// One frame of a scene, taken once and then drawn again and again by the reference program:
// the lit shapes as instanced groups, the blended shadow spots and the widgets' quads, with the
// camera and the light that frame had. Nothing here is worked out again while frames run.
struct ReferenceFrame {
    struct Instance {
        float model[16];
        float color[4];
        float uv[4];
    };
    // Instances [first, first + count) of one shape and texture, drawn with one call.
    struct Group {
        int mesh = 0;  // into meshes
        const engine::Texture* texture = nullptr;
        bool transparent = false;
        bool lying = false;  // flat ground-like shapes get the grain
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct QuadVertex {  // world space (shadow spots) or screen pixels (widgets)
        engine::Vec3 position;
        engine::Vec2 uv;
        std::uint8_t color[4];
    };
    struct WidgetRun {  // widget quads drawn with one texture
        const engine::Texture* texture = nullptr;
        bool glyphs = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<engine::MeshData> meshes;
    std::vector<Instance> instances;
    std::vector<Group> groups;  // solid ones first, nearest first; then the blended ones
    std::vector<QuadVertex> shadows;
    std::vector<QuadVertex> widgets;
    std::vector<WidgetRun> widgetRuns;
    engine::Mat4 viewProjection;
    engine::Mat4 skyViewProjection;
    engine::Vec3 cameraPosition;
    engine::Vec3 sunDirection;
    engine::Vec3 sunColor;
    engine::Vec3 skyAmbient;
    engine::Vec3 groundAmbient;
    int triangles = 0;
};

// Takes the frame the world shows now, seen at width x height, with `font` for the widgets'
// text. Mesh files are read from `contentDir`.
ReferenceFrame takeFrame(engine::World& world, const engine::FontAtlas& font,
                         const std::string& contentDir, int width, int height);

}  // namespace reference
