#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {

class Animator;

// A motion drawn without clips: while the animator on the same object plays, the object moves
// to and fro about where it was authored, by `offset` at the peak, once per cycle of the
// animator's motion. With the animator off it rests where it was authored. Milking hands, a
// bobbing float, a pumping handle.
class AnimatedOffset final : public ComponentOf<AnimatedOffset> {
public:
    static void describe(TypeBuilder<AnimatedOffset>& t);
    const char* typeName() const override { return "AnimatedOffset"; }
    void start() override;
    void lateUpdate() override;

    Vec3 offset{0, -0.1f, 0};  // local, at the peak of the motion

private:
    Ref<Animator> animator_;
    Vec3 rest_;
    bool restTaken_ = false;
};

}  // namespace engine
