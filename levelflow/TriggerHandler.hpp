#pragma once
#include <string>
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"

// A trigger zone: plays one list when a tagged collider enters, another on every physics step
// while one stays inside, a third when one leaves. Entering also plays the batch sound.
class TriggerHandler : public engine::ComponentOf<TriggerHandler> {
public:
    const char* typeName() const override { return "TriggerHandler"; }

    engine::Authored<std::vector<std::string>> CompareTags;  // empty: the zone is inert
    engine::Authored<GameplayEvents> TriggerEnterEvents;
    engine::Authored<GameplayEvents> TriggerStayEvents;
    engine::Authored<GameplayEvents> TriggerExitEvents;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<TriggerHandler>& t);

private:
    bool isTagged(const engine::Collider& other) const;
};
