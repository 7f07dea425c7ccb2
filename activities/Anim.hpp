#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One authored cut-scene. Its owner adds the steps and the skip and switched-off lists.
class Anim : public engine::ComponentOf<Anim> {
public:
    const char* typeName() const override { return "Anim"; }

    bool Enabled = false;  // whether the cut-scene is shown
    engine::Ref<engine::Object> ParentObject;

    static void describe(engine::TypeBuilder<Anim>& t);
};
