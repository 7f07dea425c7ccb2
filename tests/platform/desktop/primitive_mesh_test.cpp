#include "platform/desktop/primitive_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::MeshData;
using engine::MeshPrimitive;
using engine::Vec3;

struct Shape {
    MeshPrimitive primitive;
    const char* name;
    float halfExtent;  // every vertex lies within this of the origin on each axis
};

// The renderer culls back faces and shadows read the size of a shape off its scale, so each
// shape must wind outwards and keep to its documented size.
TEST(PrimitiveMesh, EveryShapeWindsOutwardsAndKeepsItsSize) {
    const Shape shapes[] = {{MeshPrimitive::Box, "box", 0.5f},
                            {MeshPrimitive::Cylinder, "cylinder", 0.5f},
                            {MeshPrimitive::Sphere, "sphere", 0.5f},
                            {MeshPrimitive::Plane, "plane", 5.0f}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        MeshData mesh = engine::buildPrimitive(shape.primitive);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        float reach = 0;
        for (const auto& v : mesh.vertices)
            reach = std::max(
                {reach, std::fabs(v.position.x), std::fabs(v.position.y), std::fabs(v.position.z)});
        EXPECT_NEAR(reach, shape.halfExtent, 1e-4f);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            Vec3 winding = engine::cross(b.position - a.position, c.position - a.position);
            Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            ASSERT_GT(engine::dot(winding, a.normal), 0) << "triangle " << i / 3;
            Vec3 outward = shape.primitive == MeshPrimitive::Plane ? Vec3::up() : centroid;
            ASSERT_GT(engine::dot(winding, outward), 0) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMesh, AMeshFileHasNoBuiltInShape) {
    EXPECT_TRUE(engine::buildPrimitive(MeshPrimitive::File).vertices.empty());
}

}  // namespace
