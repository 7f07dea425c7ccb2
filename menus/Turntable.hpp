#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

// Turns its object about the vertical axis at a steady rate: the stand a preview model turns on.
// It follows scaled game time, so it stands still while the game is frozen.
class Turntable : public engine::ComponentOf<Turntable> {
public:
    const char* typeName() const override { return "Turntable"; }
    void update() override;

    float degreesPerSecond = 30;

    static void describe(engine::TypeBuilder<Turntable>& t);
};
