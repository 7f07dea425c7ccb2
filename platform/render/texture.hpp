#pragma once
#include <memory>

#include "platform/content/asset.hpp"

namespace engine {

// An image file under content/: a surface's texture or a widget's sprite. Headless it is only
// its name and size; the desktop backend attaches the pixels.
class Texture final : public Asset {
public:
    int width = 0;
    int height = 0;
    std::shared_ptr<void> backendData;  // the desktop's uploaded texture, opaque here
};

}  // namespace engine
