#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// A cow that can be milked. Its milking animation and its milk run only while the player holds
// the milk button; MilkHandler switches them.
class Cow : public engine::ComponentOf<Cow> {
public:
    const char* typeName() const override { return "Cow"; }

    engine::Ref<engine::Animator> IKAnim;      // enabled only while the button is held
    engine::Ref<engine::Object> MilkParticle;  // active only while the button is held
    engine::Authored<GameplayEvents> OnComplete;

    // The milking look for a held (or a released) button. A missing animation or particle is
    // skipped with one error line per milking.
    void ShowMilking(bool held);
    // A new milking reports its missing pieces again.
    void ForgetReports() { animReported_ = particleReported_ = false; }

    static void describe(engine::TypeBuilder<Cow>& t);

private:
    bool animReported_ = false;
    bool particleReported_ = false;
};
