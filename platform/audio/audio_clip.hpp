#pragma once
#include <memory>

#include "platform/content/asset.hpp"

namespace engine {

// A sound file under content/. Headless it is only its length; the desktop backend attaches the
// decoded samples.
class AudioClip final : public Asset {
public:
    AudioClip() = default;
    explicit AudioClip(double seconds) : length(seconds) {}

    double length = 0;                  // seconds
    std::shared_ptr<void> backendData;  // the desktop's samples, opaque here
};

}  // namespace engine
