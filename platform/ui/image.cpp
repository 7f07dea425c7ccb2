/*
 * Describes images to content and holds the fill share to its range when it is set from code or
 * through the SetFillAmount op.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"

namespace engine {

void Image::describe(TypeBuilder<Image>& t) {
    describeGraphic(t);
    // The key for `type` is imageType, so content must use that name rather than the member's.
    t.field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("rotation", &Image::rotation)
        .op<&Image::setFillAmount>("SetFillAmount");
}
static const Registration<Image> registration("Image");
static const Registration<ImageType> typeRegistration("ImageType", [](auto& t) {
    t.values({{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
});
static const Registration<FillMethod> fillRegistration("FillMethod", [](auto& t) {
    t.values({{"Horizontal", FillMethod::Horizontal},
              {"Vertical", FillMethod::Vertical},
              {"Radial360", FillMethod::Radial360}});
});

void Image::setFillAmount(float amount) {
    // 1.3 is stored as 1 and -0.2 as 0.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
