/*
 * Generates the built-in shapes, centred on the origin and one unit across except for the ten-unit
 * plane. The shapes are put together from flat faces through addFace(), which derives the normal
 * from the corner order, so that order decides both the lighting and which side is outside. Faces
 * share no vertices, which gives hard edges and lets each have its own texture coordinates.
 */
#include "platform/desktop/primitive_mesh.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// One flat face: a triangle fan over `corners`, given counter-clockwise seen from outside.
void addFace(MeshData& mesh, std::initializer_list<Vec3> corners, std::initializer_list<Vec2> uvs) {
    // The count before adding is the index of this face's first corner. It must fit 16 bits, as
    // the largest shape here easily does.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    const Vec3* c = corners.begin();
    // The first three corners must not lie on one line, or the cross product is zero and gives no
    // direction.
    Vec3 normal = normalized(cross(c[1] - c[0], c[2] - c[0]));
    // Read in step with the corners and unchecked, so a face needs at least as many of these as
    // corners.
    const Vec2* uv = uvs.begin();
    for (std::size_t i = 0; i < corners.size(); ++i)
        mesh.vertices.push_back({c[i], normal, uv[i]});
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.indices.push_back(first);
        mesh.indices.push_back(static_cast<std::uint16_t>(first + i));
        mesh.indices.push_back(static_cast<std::uint16_t>(first + i + 1));
    }
}

// Corners go round the edge in order. On the box's four upright faces a to b runs upwards, so u
// grows with height there.
void addQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    addFace(mesh, {a, b, c, d}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

MeshData box() {
    MeshData mesh;
    const float h = 0.5f;
    // Each face listed with cross(b - a, c - a) pointing outwards.
    addQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
    addQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
    addQuad(mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
    addQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
    addQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
    addQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
    return mesh;
}

// Angle 0 is on +X and a quarter turn on +Z.
Vec3 onCircle(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Each of the 12 sides adds an upright quad and one wedge of either cap: 10 vertices and 4
// triangles, 120 and 48 in all.
MeshData cylinder() {
    MeshData mesh;
    constexpr int kSides = 12;
    const float r = 0.5f;
    const float h = 0.5f;
    for (int i = 0; i < kSides; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kSides;
        float a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
        // u goes once round the cylinder. The last side ends at 1 instead of returning to 0, so
        // the texture doesn't run backwards across it.
        float u0 = static_cast<float>(i) / kSides;
        float u1 = static_cast<float>(i + 1) / kSides;
        Vec3 b0 = onCircle(a0, r, -h), b1 = onCircle(a1, r, -h);
        Vec3 t0 = onCircle(a0, r, h), t1 = onCircle(a1, r, h);
        addFace(mesh, {b0, t0, t1, b1}, {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}});
        // Lays the texture flat over the cap: the centre gets (0.5, 0.5) and the rim at x 0.5 gets
        // u 1.
        auto capUv = [](Vec3 p) { return Vec2{p.x + 0.5f, p.z + 0.5f}; };
        Vec3 top{0, h, 0}, bottom{0, -h, 0};
        // The two caps go round in opposite directions so that one normal points up and the other
        // down.
        addFace(mesh, {top, t1, t0}, {capUv(top), capUv(t1), capUv(t0)});
        addFace(mesh, {bottom, b0, b1}, {capUv(bottom), capUv(b0), capUv(b1)});
    }
    return mesh;
}

// Rings run from the top pole to the bottom one, segments round the Y axis. Each face has a single
// normal, so the sphere looks faceted.
MeshData sphere() {
    MeshData mesh;
    constexpr int kSegments = 12;
    constexpr int kRings = 8;
    const float r = 0.5f;
    auto point = [&](int ring, int segment) {
        // Ring 2 of 8 is 45 degrees from the top, at a height of about 0.35.
        float theta = kPi * static_cast<float>(ring) / kRings;  // 0 at the top
        float phi = 2 * kPi * static_cast<float>(segment) / kSegments;
        return Vec3{std::sin(theta) * std::cos(phi) * r, std::cos(theta) * r,
                    std::sin(theta) * std::sin(phi) * r};
    };
    auto uv = [&](int ring, int segment) {
        return Vec2{static_cast<float>(segment) / kSegments, 1 - static_cast<float>(ring) / kRings};
    };
    for (int ring = 0; ring < kRings; ++ring)
        for (int s = 0; s < kSegments; ++s) {
            Vec3 a = point(ring, s), b = point(ring, s + 1);
            Vec3 c = point(ring + 1, s + 1), d = point(ring + 1, s);
            // At the top pole a and b coincide, so a quad's first edge would have no length and
            // its normal would be lost. At the bottom c and d meet, and a quad would add an empty
            // triangle.
            if (ring == 0)
                addFace(mesh, {a, c, d}, {uv(ring, s), uv(ring + 1, s + 1), uv(ring + 1, s)});
            else if (ring == kRings - 1)
                addFace(mesh, {a, b, d}, {uv(ring, s), uv(ring, s + 1), uv(ring + 1, s)});
            else
                addFace(mesh, {a, b, c, d},
                        {uv(ring, s), uv(ring, s + 1), uv(ring + 1, s + 1), uv(ring + 1, s)});
        }
    return mesh;
}

// A grid rather than one quad, so that what is worked out per vertex (the haze) follows the
// distance closely enough across a big ground.
MeshData plane() {
    MeshData mesh;
    constexpr int kCells = 10;
    const float size = 10;
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            auto at = [&](int i) { return static_cast<float>(i) / kCells; };
            // Cell 0 spans -5 to -4 and cell 9 spans 4 to 5. The texture coordinates use the same
            // fractions, so one image stretches over the whole plane.
            float x0 = at(x) * size - size / 2, x1 = at(x + 1) * size - size / 2;
            float z0 = at(z) * size - size / 2, z1 = at(z + 1) * size - size / 2;
            addFace(
                mesh, {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}},
                {{at(x), at(z)}, {at(x), at(z + 1)}, {at(x + 1), at(z + 1)}, {at(x + 1), at(z)}});
        }
    return mesh;
}

}  // namespace

MeshData buildPrimitive(MeshPrimitive primitive) {
    switch (primitive) {
        case MeshPrimitive::Box:
            return box();
        case MeshPrimitive::Cylinder:
            return cylinder();
        case MeshPrimitive::Sphere:
            return sphere();
        case MeshPrimitive::Plane:
            return plane();
        // A mesh from a file has no built-in shape, so the caller gets an empty mesh.
        case MeshPrimitive::File:
            break;
    }
    return {};
}

}  // namespace engine
