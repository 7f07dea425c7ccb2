#pragma once
#include <optional>

#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/render/material.hpp"

namespace engine {

// Something drawn with a material. It is drawn while it is active and enabled: hiding a
// renderer is disabling it.
class Renderer : public Component {
public:
    bool isVisible() const { return isActiveAndEnabled(); }

    const Material* sharedMaterial() const { return sharedMaterial_.get(); }
    // Also drops this renderer's own copy, so the shared look shows again.
    void setSharedMaterial(const Material* material);

    // This renderer's own copy of its material, made from the shared one on the first call, so
    // a change here leaves every other renderer alone. Call it to write; reading goes through
    // drawnMaterial(), which makes no copy.
    MaterialProperties& material();
    bool hasOwnMaterial() const { return ownMaterial_.has_value(); }
    // What the renderer draws with: its own copy, else the shared material, else nothing.
    const MaterialProperties* drawnMaterial() const;

protected:
    template <class Builder>
    static void describeRenderer(Builder& t) {
        t.field("material", &Renderer::sharedMaterial_);
    }

private:
    AssetRef<Material> sharedMaterial_;
    std::optional<MaterialProperties> ownMaterial_;
};

}  // namespace engine
