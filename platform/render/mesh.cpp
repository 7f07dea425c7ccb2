/*
 * Registers the mesh asset type: names for its primitive kinds, and a loader that turns an .obj
 * path into a Mesh marked File.
 */
#include "platform/render/mesh.hpp"

#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/content/registry.hpp"

namespace engine {

static const Registration<MeshPrimitive> primitiveRegistration("MeshPrimitive", [](auto& t) {
    t.values({{"Box", MeshPrimitive::Box},
              {"Cylinder", MeshPrimitive::Cylinder},
              {"Sphere", MeshPrimitive::Sphere},
              {"Plane", MeshPrimitive::Plane},
              {"File", MeshPrimitive::File}});
});

// A Wavefront file is taken as it is; the desktop reads its geometry.
static const Registration<Mesh> registration("Mesh", [](auto& t) {
    t.field("primitive", &Mesh::primitive).loader({".obj"}, [](const std::filesystem::path& file) {
        // Opening the stream only proves the file can be read, so a missing mesh throws at load
        // time; no geometry is parsed.
        if (!std::ifstream(file))
            throw std::runtime_error("cannot open " + file.string());
        return std::make_unique<Mesh>(MeshPrimitive::File);
    });
});

}  // namespace engine
