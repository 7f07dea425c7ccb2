#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

// Spins its object about the vertical axis at 100 degrees per second of game time: a weather
// vane, a windmill's head.
class Rotate : public engine::ComponentOf<Rotate> {
public:
    const char* typeName() const override { return "Rotate"; }
    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<Rotate>&) {}

private:
    engine::Vec3 angle;  // world Euler angles, degrees
};
