#pragma once
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour) in the widget's rectangle. A filled image shows only the share
// fillAmount of itself, cut the way fillMethod says: the progress bars of the HUD.
class Image final : public ComponentOf<Image, Graphic> {
public:
    static void describe(TypeBuilder<Image>& t);
    const char* typeName() const override { return "Image"; }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1

    AssetRef<Texture> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Degrees clockwise about the rectangle's centre (a plain image only): the steering wheel
    // turns its picture with the wheel.
    float rotation = 0;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
