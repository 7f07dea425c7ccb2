#pragma once
#include "platform/camera/clear_view.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"

namespace engine {

class Object;

// The vehicle's third-person camera: it swings round behind its target at `distance`, `height`
// above it, looking at a point `lookHeight` above the target. It follows in late update, after
// the vehicle has moved, and jumps straight behind the target when it comes into play. It never
// trails the vehicle's heading by more than `maxLag` degrees, and it never sits inside a solid:
// a wall or a building between it and the target brings it in closer (see ClearView).
class FollowCamera : public ComponentOf<FollowCamera> {
public:
    const char* typeName() const override { return "FollowCamera"; }
    void onEnable() override { snapPending_ = true; }
    void lateUpdate() override;

    void setDistance(float metres) { distance = metres; }
    void setHeight(float metres) { height = metres; }
    void setTarget(Object* newTarget);
    // Puts the camera behind the target at once instead of easing there.
    void snap();

    static void describe(TypeBuilder<FollowCamera>& t);

    Ref<Object> target;
    float distance = 6;
    float height = 2.5f;
    float lookHeight = 1;
    float headingDamping = 5;  // how fast it swings behind a turning target, per second
    float maxLag = 30;         // degrees it may trail the target's heading; negative: no limit
    float heightDamping = 2;   // how fast it follows the target up and down, per second
    float minDistance = 4;     // nearest it comes while there is room: outside the vehicle

private:
    void place(const Object& followed, float dt);

    float heading_ = 0;
    float cameraHeight_ = 0;
    bool snapPending_ = true;
    ClearView view_;
};

}  // namespace engine
