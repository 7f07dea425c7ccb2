/*
 * Measures the time and heap allocations of one whole world frame in a small scene full of
 * animated parts. Farmyard builds the scene in its constructor through make and limb and activates
 * it at the end. The benchmark then runs frames until the scene has settled, notes the allocation
 * count, and times runFrame alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "activities/AxeSwing.hpp"
#include "activities/FootstepsManager.hpp"
#include "activities/Rotate.hpp"
#include "activities/TextureUVOffset.hpp"
#include "bench/alloc_counter.hpp"
#include "levelflow/IKHandler.hpp"
#include "platform/anim/animated_offset.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/limb_rig.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/time.hpp"
#include "platform/world.hpp"

namespace {

// The farmyard while the farmer chops: a rigged figure with both hands pinned to a swinging
// axe and the head on the block, milking hands squeezing, a blinking trail of 12 footprints, a
// scrolling pond and a turning vane.
struct Farmyard {
    engine::World world{std::make_unique<engine::VirtualClock>(1.0 / 60.0)};
    // Initialised from world, so it must stay declared after it.
    engine::Scene& scene = world.createScene("Farmyard");
    // Animators receive the addresses of these controllers, so they are members rather than locals
    // of the constructor.
    engine::AnimatorController walk, squeeze;

    // The parent is set before the position, so the position is read in the parent's space. A null
    // parent leaves the object at the root.
    engine::Object& make(const char* name, engine::Object* parent, engine::Vec3 at) {
        engine::Object& o = world.createObject(name, scene);
        if (parent)
            o.setParent(parent);
        o.transform().setLocalPosition(at);
        return o;
    }
    // Hangs three nested objects straight down, each offset local to the one above. A hip at 0.86
    // with lengths 0.37 and 0.36 puts the end at 0.13.
    engine::RigLimb limb(engine::Object& look, const char* name, engine::Vec3 at, float upper,
                         float lower, engine::Vec3 bend) {
        engine::Object& top = make(name, &look, at);
        engine::Object& middle = make("Middle", &top, {0, -upper, 0});
        engine::Object& end = make("End", &middle, {0, -lower, 0});
        engine::RigLimb l;
        l.upper = top;
        l.lower = middle;
        l.end = end;
        l.bend = bend;
        return l;
    }

    Farmyard() {
        walk.parameters = {{"Hit", engine::AnimatorParameterKind::Int, 1}};
        walk.length = 1;
        squeeze.length = 0.5f;
        engine::Object& farmer = make("Farmer", nullptr, {});
        engine::Animator& animator = farmer.addComponent<engine::Animator>();
        animator.setController(&walk);
        IKHandler& ik = farmer.addComponent<IKHandler>();
        engine::Object& look = make("Look", &farmer, {});
        engine::LimbRig& rig = look.addComponent<engine::LimbRig>();
        rig.leftLeg = limb(look, "Hip L", {-0.12f, 0.86f, 0}, 0.37f, 0.36f, {0, 0, 1});
        rig.rightLeg = limb(look, "Hip R", {0.12f, 0.86f, 0}, 0.37f, 0.36f, {0, 0, 1});
        // The arms' bend points backwards and out to their own side, while the legs' points
        // straight forward.
        rig.leftArm = limb(look, "Shoulder L", {-0.36f, 1.38f, 0}, 0.32f, 0.3f, {-0.6f, 0, -1});
        rig.rightArm = limb(look, "Shoulder R", {0.36f, 1.38f, 0}, 0.32f, 0.3f, {0.6f, 0, -1});
        rig.head = make("Head", &look, {0, 1.46f, 0});
        engine::Object& axe = make("Axe", &farmer, {0.12f, 1, 0.38f});
        axe.addComponent<AxeSwing>().Character = animator;
        // The grips are children of the axe, so they move with it and the hand targets follow the
        // swing. With the axe at height 1, the left grip starts at 1.24 and the right at 1.02.
        engine::Object& gripL = make("Grip L", &axe, {0, 0.24f, 0});
        engine::Object& gripR = make("Grip R", &axe, {0, 0.02f, 0});
        engine::Object& block = make("Block", nullptr, {0, 0.7f, 1.1f});
        // The flag is true for the hands and false for the feet, whose entries still name an
        // object.
        ik.IKHandles = {{"left hand", engine::AvatarIKGoal::LeftHand, true, gripL},
                        {"right hand", engine::AvatarIKGoal::RightHand, true, gripR},
                        {"left foot", engine::AvatarIKGoal::LeftFoot, false, block},
                        {"right foot", engine::AvatarIKGoal::RightFoot, false, block}};
        ik.LookPOS = block;
        ik.LookIK = true;

        engine::Object& hands = make("Milking", nullptr, {3, 0.9f, 0});
        hands.addComponent<engine::Animator>().setController(&squeeze);
        hands.addComponent<engine::AnimatedOffset>();

        engine::Object& trail = make("Trail", nullptr, {});
        // Prints lie 0.7 apart, the last at z = 7.7. All twelve exist before FootstepsManager is
        // added to their parent.
        for (int i = 0; i < 12; ++i)
            make("Print", &trail, {0, 0.05f, 0.7f * static_cast<float>(i)})
                .addComponent<engine::SpriteRenderer>();
        trail.addComponent<FootstepsManager>();

        engine::Object& pond = make("Pond", nullptr, {-20, 0, 0});
        pond.addComponent<engine::MeshRenderer>();
        pond.addComponent<TextureUVOffset>().scrollOfset = {0.02f, 0.035f};
        make("Vane", nullptr, {0, 12, 0}).addComponent<Rotate>();
        // Activated last, once every object and component is in place.
        world.activateScene(scene);
    }
};

void BM_FarmyardFrameWhileChopping(benchmark::State& state) {
    Farmyard yard;
    // At 1/60 s a frame this is 10 s of simulated time, ten lengths of walk and twenty of squeeze.
    for (int i = 0; i < 600; ++i)  // warm up: swings, blinks and squeezes have all come round
        yard.world.runFrame();
    // Read after the warm-up, so allocations from building the scene and from first-time buffer
    // growth are left out of the report.
    const std::uint64_t before = bench::allocationCount();
    for (auto _ : state)
        yard.world.runFrame();
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_FarmyardFrameWhileChopping);

}  // namespace
