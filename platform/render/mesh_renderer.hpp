#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace engine {

// Draws a mesh at its object's transform.
class MeshRenderer final : public ComponentOf<MeshRenderer, Renderer> {
public:
    static void describe(TypeBuilder<MeshRenderer>& t);
    const char* typeName() const override { return "MeshRenderer"; }

    AssetRef<Mesh> mesh;
};

}  // namespace engine
