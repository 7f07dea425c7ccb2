/*
 * Registers the mesh renderer with its mesh field, added after the material field shared by
 * renderers.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    describeRenderer(t);
    t.field("mesh", &MeshRenderer::mesh);
}
static const Registration<MeshRenderer> registration("MeshRenderer");

}  // namespace engine
