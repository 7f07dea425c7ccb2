/*
 * Handles a renderer's choice between a shared material and a private copy that is made only on
 * demand.
 */
#include "platform/render/renderer.hpp"

namespace engine {

void Renderer::setSharedMaterial(const Material* material) {
    // The label of the previous reference is carried over to the new one.
    sharedMaterial_ = AssetRef<Material>(material, sharedMaterial_.label());
    ownMaterial_.reset();
}

MaterialProperties& Renderer::material() {
    if (!ownMaterial_)
        ownMaterial_ = sharedMaterial_ ? sharedMaterial_->properties() : MaterialProperties{};
    return *ownMaterial_;
}

const MaterialProperties* Renderer::drawnMaterial() const {
    if (ownMaterial_)
        return &*ownMaterial_;
    return sharedMaterial_ ? &sharedMaterial_->properties() : nullptr;
}

}  // namespace engine
