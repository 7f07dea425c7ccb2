#pragma once
#include <memory>

#include "platform/content/asset.hpp"

namespace engine {

enum class MeshPrimitive { Box, Cylinder, Sphere, Plane, File };

// A shape a renderer draws: one of the built-in primitives (unit size, centred on the origin;
// the plane is 10 x 10 units, facing up), or a mesh file under content/.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshPrimitive kind) : primitive(kind) {}

    MeshPrimitive primitive = MeshPrimitive::File;
    std::shared_ptr<void> backendData;  // the desktop's vertex buffers, opaque here
};

}  // namespace engine
