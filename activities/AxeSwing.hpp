#pragma once
#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

// The axe in the farmer's hands, swung while the character's "Hit" parameter is 1: lifted over
// the shoulder, brought down on the block at the end of the swing, then carried again once the
// parameter is back to 0. The farmer's hands follow it through the grip markers on it.
class AxeSwing : public engine::ComponentOf<AxeSwing> {
public:
    const char* typeName() const override { return "AxeSwing"; }
    void start() override;
    void update() override;

    engine::Ref<engine::Animator> Character;          // whose "Hit" parameter swings the axe
    engine::Vec3 RaisedPosition{0.1f, 1.55f, 0.05f};  // local, over the shoulder
    engine::Vec3 RaisedAngles{-25, 0, 0};
    engine::Vec3 StruckPosition{0.05f, 0.95f, 0.5f};  // local, the head on the block
    engine::Vec3 StruckAngles{110, 0, 0};

    static void describe(engine::TypeBuilder<AxeSwing>& t);

private:
    void pose(engine::Vec3 position, engine::Quat rotation);

    engine::Vec3 restPosition_;
    engine::Quat restRotation_;
    bool swinging_ = false;
    double swingStart_ = 0;
    float settle_ = 1;  // 0 just after a swing, 1 carried again
    bool reported_ = false;
};
