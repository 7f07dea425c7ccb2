#pragma once
#include "activities/Checkpoints.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Runs one checkpoint route at a time: shows its markers one by one, then plays its end.
class CheckpointHandler : public engine::ComponentOf<CheckpointHandler>,
                          public engine::Singleton<CheckpointHandler> {
public:
    const char* typeName() const override { return "CheckpointHandler"; }
    void awake() override { registerInstance(*this); }

    // Hides every marker of the route and shows its first one.
    void StartCheckpoints(Checkpoints& route);
    // Shows the next marker, leaving the earlier ones as they are; past the last one, every
    // call plays the route's OnComplete again.
    void NextCheckPoint();

    static void describe(engine::TypeBuilder<CheckpointHandler>& t);

private:
    engine::Ref<Checkpoints> checkpoints;
    int currentIndex = 0;
};
