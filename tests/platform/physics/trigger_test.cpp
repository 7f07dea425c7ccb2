/*
 * Places small box colliders in a field, runs the world one physics step per frame and compares
 * the trigger events with exact expected lists. Objects made by the fixture carry a listener that
 * appends a line to one shared journal, so the order of lines is the order of delivery across
 * objects. Between steps the tests move transforms, switch objects off or change sizes, and they
 * empty the journal so that the next comparison covers new events alone. The last two tests leave
 * events aside and check the solids listed for navigation and the world shape of scaled and turned
 * colliders.
 */
#include "platform/physics/physics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/world.hpp"

using engine::BoxCollider;
using engine::Collider;
using engine::Object;
using engine::Rigidbody;
using engine::Vec3;

namespace {

using Journal = std::vector<std::string>;

// "P3_10": the patch in column 3, row 10 of a field.
std::string patchName(int x, int z) {
    std::string name = "P";
    name += std::to_string(x);
    name += '_';
    name += std::to_string(z);
    return name;
}

// Writes "<object>.<event>(<other object>)" for every trigger event it hears, and can run a
// reaction on enter.
class TriggerJournal : public engine::ComponentOf<TriggerJournal> {
public:
    // Without a journal the component still runs its reaction but writes nothing.
    explicit TriggerJournal(Journal* journal = nullptr) : journal_(journal) {}
    void onTriggerEnter(Collider& other) override {
        // The line is written before the reaction runs, so an exit that the reaction causes lands
        // after its enter.
        note("enter", other);
        if (onEnter)
            onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    std::function<void(Collider&)> onEnter;

private:
    void note(const char* what, Collider& other) {
        if (journal_)
            journal_->push_back(object().name() + "." + what + "(" + other.object().name() + ")");
    }
    // Not owned: the journal has to outlive the component, teardown included.
    Journal* journal_;
};

// One physics step per frame.
class Triggers : public ::testing::Test {
protected:
    Journal journal;  // before the world: its teardown still writes exits
    engine::World world{std::make_unique<engine::VirtualClock>(0.02)};
    engine::Scene& scene = world.createScene("Field");

    Triggers() { world.activateScene(scene); }

    // Adds no Rigidbody, so the object is static unless mover gives it one. The default size of 2
    // reaches one unit to each side: a zone at x = 0 covers -1 to 1.
    Object& box(const std::string& name, Vec3 at, bool trigger, Vec3 size = {2, 2, 2}) {
        Object& o = world.createObject(name, scene);
        o.transform().setPosition(at);
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        o.addComponent<TriggerJournal>(&journal);
        return o;
    }
    Object& zone(const std::string& name, Vec3 at) { return box(name, at, true); }
    // A unit cube, reaching 0.5 to each side. Being kinematic, it stays where the test puts it
    // until the next setPosition.
    Object& mover(const std::string& name, Vec3 at, bool trigger = false) {
        Object& o = box(name, at, trigger, {1, 1, 1});
        o.addComponent<Rigidbody>().isKinematic = true;
        return o;
    }
    void step() { world.runFrame(); }
    // Hands over the lines gathered so far and leaves the journal empty, so each call yields the
    // events since the one before.
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(Triggers, EnterStayAndExitAcrossStepsReachBothSides) {
    zone("Zone", {0, 0, 0});
    Object& m = mover("Tractor", {-5, 0, 0});
    step();
    // The tractor covers x from -5.5 to -4.5 and the zone starts at -1, so there is no pair yet.
    EXPECT_TRUE(take().empty());
    m.transform().setPosition({0, 0, 0});
    step();
    // Both sides hear each event. In these lists the object created earlier hears first, here the
    // zone; swapping the two creation lines would swap the expected order.
    EXPECT_EQ(take(), (Journal{"Zone.enter(Tractor)", "Tractor.enter(Zone)"}));
    step();
    EXPECT_EQ(take(), (Journal{"Zone.stay(Tractor)", "Tractor.stay(Zone)"}));
    step();
    EXPECT_EQ(take(), (Journal{"Zone.stay(Tractor)", "Tractor.stay(Zone)"}));
    m.transform().setPosition({5, 0, 0});
    step();
    EXPECT_EQ(take(), (Journal{"Zone.exit(Tractor)", "Tractor.exit(Zone)"}));
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(Triggers, WithinAStepExitsComeFirstThenEntersThenStays) {
    zone("A", {0, 0, 0});
    zone("B", {10, 0, 0});
    Object& resting = mover("Cow", {10, 0, 0});
    Object& m = mover("Tractor", {0, 0, 0});
    step();
    // Drops the enters of the first step, A with Tractor and B with Cow, so that the list below
    // holds the second step alone.
    take();
    m.transform().setPosition({10, 0, 0});
    step();
    // One step yields all three kinds: the tractor leaves A and enters B, while the cow has been
    // in B since the first step. Tractor and cow now overlap too, but neither is a trigger, so
    // they add no lines.
    EXPECT_EQ(take(), (Journal{"A.exit(Tractor)", "Tractor.exit(A)", "B.enter(Tractor)",
                               "Tractor.enter(B)", "B.stay(Cow)", "Cow.stay(B)"}));
    (void)resting;
}

TEST_F(Triggers, PairsWithoutATriggerOrWithoutABodyRaiseNothing) {
    zone("ZoneA", {0, 0, 0});
    zone("ZoneB", {0.5f, 0, 0});    // two static triggers: neither moves
    box("Wall", {0, 0, 0}, false);  // a static solid inside the zones
    mover("Cart", {20, 0, 0});
    mover("Wagon", {20, 0, 0});  // two solid bodies: no trigger between them
    step();
    // A pair wrongly formed in the first step would also show as a stay in this one.
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(Triggers, CollidersOfOneBodyDoNotTriggerEachOther) {
    Object& tractor = mover("Tractor", {0, 0, 0});
    Object& tool = world.createObject("Tool", tractor);
    // The tool has no Rigidbody of its own, so its collider belongs to the body of its parent, the
    // tractor. That is why the two form no pair although one is a trigger, while each of them
    // pairs with the patch separately.
    tool.addComponent<BoxCollider>().isTrigger = true;
    tool.addComponent<TriggerJournal>(&journal);
    zone("Patch", {0, 0, 0});  // the tool's trigger still meets a static patch
    step();
    EXPECT_EQ(take(), (Journal{"Tractor.enter(Patch)", "Patch.enter(Tractor)", "Tool.enter(Patch)",
                               "Patch.enter(Tool)"}));
}

TEST_F(Triggers, ABodyThatIsNotKinematicMovesByItsVelocityOnScaledSteps) {
    zone("Zone", {1, 0, 0});
    Object& m = mover("Cart", {-1, 0, 0});
    Rigidbody& body = *m.getComponent<Rigidbody>();
    body.isKinematic = false;
    body.velocity = {50, 0, 0};  // one unit per 0.02 s step
    // At scale 0 the frame still runs but holds no physics step, so the velocity has no effect.
    world.setTimeScale(0);
    step();
    EXPECT_EQ(m.transform().position(), (Vec3{-1, 0, 0})) << "no steps at time scale 0";
    world.setTimeScale(1);
    step();
    // One step moves the cart by 50 * 0.02 = 1, from -1 to 0. It then covers -0.5 to 0.5 and
    // overlaps the zone, which covers 0 to 2; before the step it ended at -0.5, clear of it.
    EXPECT_FLOAT_EQ(m.transform().position().x, 0.0f);
    EXPECT_EQ(take(), (Journal{"Zone.enter(Cart)", "Cart.enter(Zone)"}));
}

TEST_F(Triggers, LeavingEndsThePairsAtOnceAndOnlyTheOtherSideHears) {
    struct Way {
        const char* name;
        std::function<void(engine::World&, Object&)> leave;
        // True where the leaving is carried out only when a frame runs, as with destroy; the other
        // ways must give the exit before any further step.
        bool atEndOfFrame;
    } ways[] = {
        {"collider disabled",
         [](engine::World&, Object& o) { o.getComponent<BoxCollider>()->setEnabled(false); },
         false},
        {"object made inactive", [](engine::World&, Object& o) { o.setActive(false); }, false},
        {"object destroyed", [](engine::World& w, Object& o) { w.destroy(o); }, true},
    };
    for (const Way& way : ways) {
        Object& z = zone("Zone", {0, 0, 0});
        Object& m = mover("Tractor", {0, 0, 0});
        step();
        take();
        way.leave(world, m);
        if (way.atEndOfFrame)
            step();
        // Only the last line is compared, because the frame that carries out a destroy can also
        // write stays for the pair while it still holds.
        EXPECT_EQ(take().back(), "Zone.exit(Tractor)") << way.name;
        step();
        EXPECT_TRUE(take().empty()) << way.name << ": nothing more on the next step";
        world.destroy(z);
        // An object that left by being destroyed must not be destroyed again. The step after this
        // carries out the removals, and take drops their events, so the next way starts with an
        // empty field.
        if (!way.atEndOfFrame)
            world.destroy(m);
        step();
        take();
    }
}

TEST_F(Triggers, AZoneThatSwitchesOffWhatEntersItHearsItsEnterAndThenItsExit) {
    Object& z = zone("Zone", {0, 0, 0});
    Object& patch = mover("Patch", {0, 0, 0});
    // The zone was created first and hears first, so the patch is already inactive when its own
    // turn comes and never gets an enter. The zone still gets the exit that closes its pair.
    z.getComponent<TriggerJournal>()->onEnter = [](Collider& other) {
        other.object().setActive(false);
    };
    step();
    EXPECT_EQ(take(), (Journal{"Zone.enter(Patch)", "Zone.exit(Patch)"}));
    patch.setActive(true);
    step();
    EXPECT_EQ(take(), (Journal{"Zone.enter(Patch)", "Zone.exit(Patch)"}))
        << "coming back is a new enter";
}

TEST_F(Triggers, ABodyCrossingAFieldMeetsEachPatchOnItsPathOnceAndNoOther) {
    // 20 x 20 patches of 5 x 5, at 5-unit spacing, like a field of batches.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z)
            box(patchName(x, z), {static_cast<float>(x) * 5, 0, static_cast<float>(z) * 5}, true,
                {4.8f, 1, 4.8f});
    // Row 10 is centred on z = 50 and covers 47.6 to 52.4. The tool covers 50.5 to 51.5, so it
    // stays clear of row 11, which starts at 52.6.
    Object& m = mover("Tool", {-10, 0, 51});  // drives along z = 51, inside row 10
    // The drive goes from x = -10 to 100 in steps of 0.5. The last patch ends at 97.4 and the
    // tool's rear finishes at 99.5, so the exit from column 19 is included.
    for (int i = 0; i <= 220; ++i) {
        m.transform().setPosition({-10.0f + static_cast<float>(i) * 0.5f, 0, 51});
        step();
    }
    int enters = 0, exits = 0;
    for (const std::string& line : journal) {
        // The patches write their own side of each pair into the same journal; counting those
        // lines too would double the totals.
        if (line.rfind("Tool.", 0) != 0)
            continue;
        // The closing bracket ties the match to the end of the name, so the row has to be exactly
        // 10. Stays pass through this check as well, though they are not counted.
        bool onRow = line.find("(P") != std::string::npos && line.find("_10)") != std::string::npos;
        EXPECT_TRUE(onRow) << line;
        enters += line.find(".enter(") != std::string::npos;
        exits += line.find(".exit(") != std::string::npos;
    }
    EXPECT_EQ(enters, 20);
    EXPECT_EQ(exits, 20);
}

TEST_F(Triggers, StaticsMovedByCodeOrThroughTheirParentAreSeenAtTheNextStep) {
    mover("Cow", {0, 0, 0});
    Object& z = zone("Zone", {10, 0, 0});
    Object& field = world.createObject("Field", scene);
    field.transform().setPosition({0, 0, 20});
    Object& patch = box("Patch", {0, 0, 0}, true);
    patch.setParent(&field);
    // Puts the patch at its parent's place, z = 20 and out of the cow's reach, so that moving the
    // field alone can bring it in later.
    patch.transform().setLocalPosition({0, 0, 0});
    step();
    EXPECT_TRUE(take().empty());
    z.transform().setPosition({0, 0, 0});  // placed onto the resting cow
    step();
    EXPECT_EQ(take(), (Journal{"Cow.enter(Zone)", "Zone.enter(Cow)"}));
    field.transform().setPosition({0, 0, 0});  // the patch moves with its parent
    step();
    // The enter comes before the stays even though the zone's pair is the older one.
    EXPECT_EQ(take(), (Journal{"Cow.enter(Patch)", "Patch.enter(Cow)", "Cow.stay(Zone)",
                               "Zone.stay(Cow)"}));
    z.getComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
    // The exit needs both changes to be noticed. At its old size the zone would reach from 0.9
    // back to -0.1, and at its old place the small box would lie inside the cow; together they
    // give 0.85 to 0.95, past the cow's edge at 0.5.
    z.transform().setPosition({0.9f, 0, 0});  // shrunk and moved off the cow's unit box
    step();
    EXPECT_EQ(take(),
              (Journal{"Cow.exit(Zone)", "Zone.exit(Cow)", "Cow.stay(Patch)", "Patch.stay(Cow)"}));
}

TEST_F(Triggers, StaticSolidsAreListedForTheNavigationBake) {
    box("Wall", {3, 0, 0}, false, {2, 4, 2});
    zone("Zone", {0, 0, 0});
    mover("Cart", {0, 0, 0});
    std::vector<engine::Physics::StaticSolid> solids;
    // The trigger and the object with a body are left out, which leaves the wall. Its bounds are
    // the centre plus and minus half the size: x is 3 - 1 = 2 to 3 + 1 = 4.
    world.physics().staticSolids(solids);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0].collider->object().name(), "Wall");
    EXPECT_EQ(solids[0].shape.bounds.min, (Vec3{2, -2, -1}));
    EXPECT_EQ(solids[0].shape.bounds.max, (Vec3{4, 2, 1}));
}

TEST(ColliderShape, FollowsTheObjectsScaleAndTakesTurnedBoxesAsTheirBounds) {
    engine::World world;
    engine::Scene& scene = world.createScene("S");
    Object& parent = world.createObject("Parent", scene);
    parent.transform().setLocalScale({2, 2, 2});
    Object& child = world.createObject("Child", parent);
    child.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalEulerAngles({0, 45, 0});
    auto& box = child.addComponent<BoxCollider>();
    auto& ball = child.addComponent<engine::SphereCollider>();

    engine::WorldShape b = box.worldShape();
    // The parent's scale doubles the child's local offset of 1 as well as its size.
    EXPECT_NEAR(b.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.halfSize.x, 1.0f, 1e-5f);
    // The half size stays in the box's own axes, while the bounds follow the world's. Turned by 45
    // degrees, a half size of 1 reaches cos 45 + sin 45 = 1.414 along x.
    EXPECT_NEAR(b.bounds.max.x - b.center.x, std::sqrt(2.0f), 1e-5f) << "a turned box's bounds";
    EXPECT_NEAR(ball.worldShape().radius, 1.0f, 1e-5f);
}

}  // namespace
