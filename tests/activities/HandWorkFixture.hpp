/*
 * Builds the shared scene for milking and chopping tests and wires its parts together. The
 * constructor fills the HUD's widget slots, links the cow to its animation and milk, and gives the
 * farmer an animator with integer parameters. Tests then act through press and release or the
 * handlers, and read results through the small accessors, with completions arriving as numbered
 * marks.
 */
#pragma once
#include <string>

#include "ActivitiesFixture.hpp"
#include "activities/AxeHandler.hpp"
#include "activities/Cow.hpp"
#include "activities/MilkHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/sound_rig.hpp"
#include "ui/UIHandler.hpp"

namespace activities_test {

// The hand work of a farmyard on quarter-second frames: the HUD's milk and chop widgets, a cow
// with its milking animation and milk, and the walking farmer with a "Hit" parameter. A cow's
// completion marks 1, the chop handler's marks 2.
struct HandWorkFixture : SceneFixture {
    HandWorkFixture() {
        hud.HUDCanvas = object("HUDCanvas");
        hud.MilkBtn = object("MilkBtn").addComponent<engine::HoldButton>();
        hud.MilkFill = object("MilkFill").addComponent<engine::Image>();
        hud.MilkText = object("MilkText").addComponent<engine::Text>();
        hud.FarmingFill = object("FarmingFill").addComponent<engine::Image>();
        hud.FarmingText = object("FarmingText").addComponent<engine::Text>();
        hud.HitAxeBtn = object("HitAxeBtn");
        cow.IKAnim = milkingAnim;
        cow.MilkParticle = milk;
        cow.OnComplete = marking(1);
        // The animation and milk start off, so milkingShown can turn true only when something
        // later switches both on.
        milkingAnim.setEnabled(false);
        milk.setActive(false);
        farmerSet.parameters = {{"Pace", engine::AnimatorParameterKind::Int, 0},
                                {"Hit", engine::AnimatorParameterKind::Int, 0}};
        farmerAnimator.setController(&farmerSet);
        // Hit belongs to this farmer's animator, the same one that hit() reads, so MainPlayer must
        // be this object.
        manager.MainPlayer = farmer;
        axe.OnComplete = marking(2);
    }

    // Press and release pass the same pointer number, 0, so that they form one hold.
    void press() { hud.MilkBtn->onPointerDown({0, {}}); }
    void release() { hud.MilkBtn->onPointerUp({0, {}}); }
    const std::string& milkLabel() const { return hud.MilkText->text; }
    // Chop progress is read from the farming label, as no separate chop text is set up here.
    const std::string& chopLabel() const { return hud.FarmingText->text; }
    // Both parts must be on; an enabled animation without visible milk counts as not shown.
    bool milkingShown() const { return milkingAnim.enabled() && milk.activeSelf(); }
    int hit() const { return farmerAnimator.getInteger("Hit"); }

    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    MilkHandler& milking = object("Milking").addComponent<MilkHandler>();
    AxeHandler& axe = object("Chopping").addComponent<AxeHandler>();
    engine::Object& cowObject = object("Cow");
    Cow& cow = cowObject.addComponent<Cow>();
    engine::Animator& milkingAnim = object("Hands").addComponent<engine::Animator>();
    engine::Object& milk = object("Milk");
    engine::AnimatorController farmerSet;
    engine::Object& farmer = object("Farmer");
    engine::Animator& farmerAnimator = farmer.addComponent<engine::Animator>();
};

}  // namespace activities_test
