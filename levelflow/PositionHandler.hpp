#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"

// Moves its object onto a marker, position and rotation together.
class PositionHandler : public engine::ComponentOf<PositionHandler> {
public:
    const char* typeName() const override { return "PositionHandler"; }

    void SetPosition(engine::Object& marker);

    static void describe(engine::TypeBuilder<PositionHandler>& t);
};
