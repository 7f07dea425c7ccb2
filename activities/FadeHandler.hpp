#pragma once
#include "core/FadeReason.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

// Full-screen fades with a reason. The fade objects on the HUD play themselves, call
// DoFadeWork once the screen is covered and then switch themselves off; this handler only picks
// the overlay and, when told, plays the list that belongs to the reason.
class FadeHandler : public engine::ComponentOf<FadeHandler>, public engine::Singleton<FadeHandler> {
public:
    const char* typeName() const override { return "FadeHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::Authored<GameplayEvents> GameStartEvents;
    engine::Authored<GameplayEvents> TaskEvents;
    engine::Authored<GameplayEvents> AnimEvents;
    engine::Authored<GameplayEvents> CompleteEvents;
    engine::Authored<GameplayEvents> FailEvents;
    engine::Authored<GameplayEvents> RespawnEvents;

    // Remembers the reason and shows its overlay: the game-start one for GameStart, the task
    // one for every other known reason, none for an unknown value.
    void ShowFade(FadeReason reason);
    // The same, for action lists, which pass the reason as a number.
    void ShowFade(int reason);
    // Plays the list of the reason last shown.
    void DoFadeWork();

    static void describe(engine::TypeBuilder<FadeHandler>& t);

private:
    // Null for a value that is no reason.
    const GameplayEvents* eventsOf(FadeReason value) const;

    FadeReason reason = FadeReason::GameStart;
};
