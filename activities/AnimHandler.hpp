#pragma once
#include "activities/Anim.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// The cut-scene player. Its owner fills in the steps, the skip and the switched-off lists; here
// a cut-scene only starts.
class AnimHandler : public engine::ComponentOf<AnimHandler>, public engine::Singleton<AnimHandler> {
public:
    const char* typeName() const override { return "AnimHandler"; }
    void awake() override { registerInstance(*this); }

    void StartAnim(Anim& anim);

    static void describe(engine::TypeBuilder<AnimHandler>& t);

private:
    int currentIndex = 0;
    engine::Ref<Anim> currentAnim;
};
