#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.hpp"
#include "platform/render/mesh.hpp"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Triangles wind so that cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// The built-in shapes, low-poly and flat-shaded: a unit box, a cylinder and a sphere of
// diameter 1 and height 1, a 10 x 10 plane facing up; all centred on the origin. A mesh file
// (MeshPrimitive::File) has no built-in shape and gives an empty mesh.
MeshData buildPrimitive(MeshPrimitive primitive);

}  // namespace engine
