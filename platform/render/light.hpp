#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

enum class LightKind { Directional, Point };

// A light at its object's transform; a directional one shines along the object's forward axis.
class Light final : public ComponentOf<Light> {
public:
    static void describe(TypeBuilder<Light>& t);
    const char* typeName() const override { return "Light"; }

    LightKind kind = LightKind::Directional;
    Color color;
    float intensity = 1;
    float range = 10;  // point lights only
};

}  // namespace engine
