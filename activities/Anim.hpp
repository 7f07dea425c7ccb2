#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One authored cut-scene: its steps, played one per call so that the cut-scene's own events
// can advance it, and the lists that end it early (skip) or stand in for it (switched off).
class Anim : public engine::ComponentOf<Anim> {
public:
    const char* typeName() const override { return "Anim"; }

    bool Enabled = false;                      // whether the cut-scene is shown
    engine::Ref<engine::Object> ParentObject;  // made active when the cut-scene starts
    engine::Authored<GameplayEvents> EnabledTasks;
    engine::Authored<GameplayEvents> OnDisabledTasks;  // instead of the steps when not Enabled
    engine::Authored<GameplayEvents> OnSkipTasks;

    static void describe(engine::TypeBuilder<Anim>& t);
};
