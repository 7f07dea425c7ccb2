#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"

// Plays one list when its object becomes active and another when it becomes inactive. The
// lists run on the game manager, so they keep playing after this object has gone inactive.
class TimedObjectHandler : public engine::ComponentOf<TimedObjectHandler> {
public:
    const char* typeName() const override { return "TimedObjectHandler"; }

    engine::Authored<GameplayEvents> OnEnableEvents;
    engine::Authored<GameplayEvents> OnDisableEvents;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<TimedObjectHandler>& t);
};
