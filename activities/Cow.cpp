/*
 * Switches a cow's milking animation and milk together with the held state of the button.
 */
#include "activities/Cow.hpp"

#include "activities/Presentation.hpp"
#include "platform/content/registry.hpp"

void Cow::ShowMilking(bool held) {
    // The two pieces have separate flags, so a missing animation neither stops the milk nor hides
    // its report.
    presentOrSkip("Cow.IKAnim", animReported_, [&] { IKAnim->setEnabled(held); });
    presentOrSkip("Cow.MilkParticle", particleReported_, [&] { MilkParticle->setActive(held); });
}

void Cow::describe(engine::TypeBuilder<Cow>& t) {
    t.field("IKAnim", &Cow::IKAnim);
    t.field("MilkParticle", &Cow::MilkParticle);
    t.field("OnComplete", &Cow::OnComplete);
}

static const engine::Registration<Cow> registration("Cow");
