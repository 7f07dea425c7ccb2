/*
 * Pins when components wake, enable, start, update, disable and are destroyed as objects and
 * scenes change. Recorder components write "name.event" into one shared journal, and a test takes
 * the journal after each step to compare exact order. Most tests build objects first and activate
 * the scene afterwards, because nothing runs in a scene that is still being built. Later tests
 * cover lookups by tag and type, and which frame hooks a component type takes part in.
 */
#include <gtest/gtest.h>

#include "platform/kernel/recorder.hpp"
#include "platform/ref.hpp"

using engine::Object;
using testing_support::Recorder;

namespace {

class LifecycleTest : public ::testing::Test, public testing_support::WorldFixture {
protected:
    // Without a parent the object becomes a root of the fixture's scene. The active flag is set
    // before the recorder is added, so an object made inactive never has a moment in which its
    // recorder could wake.
    Object& make(const std::string& name, Object* parent = nullptr, bool active = true) {
        Object& o = parent ? world.createObject(name, *parent) : world.createObject(name, scene);
        o.setActive(active);
        o.addComponent<Recorder>(&journal);
        return o;
    }
    // Hands over the entries so far and leaves the journal empty, so each comparison covers only
    // what happened since the last one.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, SceneLoadWakesAllThenEnablesAllThenStartsBeforeFirstUpdate) {
    Object& a = make("A");
    make("B", &a);
    // C is inactive and must leave no entry at all, not even a wake.
    make("C", nullptr, false);
    EXPECT_TRUE(journal.empty()) << "a scene being built runs nothing";

    world.activateScene(scene);
    EXPECT_EQ(take(), (Journal{"A.awake", "B.awake", "A.enable", "B.enable"}));

    frames(1);
    EXPECT_EQ(take(), (Journal{"A.start", "B.start", "A.update", "B.update", "A.late", "B.late"}));
    frames(1);
    EXPECT_EQ(take(), (Journal{"A.update", "B.update", "A.late", "B.late"}));
}

TEST_F(LifecycleTest, ActivationWakesOnceAndDeactivationDisablesChildrenFirst) {
    Object& a = make("A", nullptr, false);
    // B's own flag is on, but its parent is off, so it waits and then wakes along with A.
    make("B", &a);
    world.activateScene(scene);
    EXPECT_TRUE(take().empty());

    a.setActive(true);
    EXPECT_EQ(take(), (Journal{"A.awake", "B.awake", "A.enable", "B.enable"}));
    a.setActive(false);
    EXPECT_EQ(take(), (Journal{"B.disable", "A.disable"}));
    a.setActive(true);
    EXPECT_EQ(take(), (Journal{"A.enable", "B.enable"})) << "wake runs once per component";
    frames(1);
    // Being switched off and on before the first frame still leads to a single start for each
    // component.
    EXPECT_EQ(take(), (Journal{"A.start", "B.start", "A.update", "B.update", "A.late", "B.late"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentStaysAsleepUntilTheParentIsActive) {
    Object& parent = make("P", nullptr, false);
    Object& child = make("K", &parent);
    world.activateScene(scene);
    EXPECT_FALSE(child.activeInHierarchy());
    // Switching the child's own flag under an inactive parent never makes it active in the
    // hierarchy, so no hook may run.
    child.setActive(false);
    child.setActive(true);
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_EQ(take(), (Journal{"P.awake", "K.awake", "P.enable", "K.enable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButNeitherEnablesNorStarts) {
    Object& a = make("A");
    auto* recorder = a.getComponent<Recorder>();
    recorder->setEnabled(false);
    world.activateScene(scene);
    frames(2);
    EXPECT_EQ(take(), (Journal{"A.awake"}));

    recorder->setEnabled(true);
    EXPECT_EQ(take(), (Journal{"A.enable"}));
    frames(1);
    EXPECT_EQ(take(), (Journal{"A.start", "A.update", "A.late"}));
}

TEST_F(LifecycleTest, ComponentAddedToActiveObjectWakesAtOnceAndStartsNextFrame) {
    Object& a = make("A");
    world.activateScene(scene);
    frames(1);
    take();
    // Built without make(), as the scene is already live and the wake must come from adding the
    // component.
    Object& b = world.createObject("B", scene);
    b.addComponent<Recorder>(&journal);
    EXPECT_EQ(take(), (Journal{"B.awake", "B.enable"}));
    frames(1);
    // B starts before A updates: start-ups finish before the update pass begins, even for objects
    // created last.
    EXPECT_EQ(take(), (Journal{"B.start", "A.update", "B.update", "A.late", "B.late"}));
    (void)a;
}

// Enables another object from inside update: it joins the update list next frame.
class Activator : public engine::ComponentOf<Activator> {
public:
    engine::Ref<Object> target;
    void update() override { target->setActive(true); }
};

TEST_F(LifecycleTest, WhatStartsRunningDuringAPassRunsFromTheNextFrame) {
    // A carries no recorder, so the journal shows B alone. B is switched on during A's update, in
    // the middle of the pass.
    Object& a = world.createObject("A", scene);
    Object& b = make("B", nullptr, false);
    a.addComponent<Activator>().target = b;
    world.activateScene(scene);
    frames(1);
    EXPECT_EQ(take(), (Journal{"B.awake", "B.enable"})) << "no late update before a start-up";
    frames(1);
    EXPECT_EQ(take(), (Journal{"B.start", "B.update", "B.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadMissing) {
    Object& a = make("A");
    make("B", &a);
    world.activateScene(scene);
    frames(1);
    take();

    engine::Ref<Object> ref(a);
    // Only marks the object. The reference still resolves, and the hooks run when the next frame
    // ends.
    world.destroy(a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    frames(1);
    // Each object is disabled and destroyed before the next one is touched, so A still exists
    // while its child B is torn down.
    EXPECT_EQ(take(), (Journal{"B.disable", "B.destroy", "A.disable", "A.destroy"}))
        << "a destroyed object no longer updates; children go first";
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    Object& a = make("A");
    world.activateScene(scene);
    engine::Ref<Object> ref(a);
    world.destroy(a, 1.0);
    // Three frames fall short of the delay of 1.0. Ten more at time scale 0 add nothing, and the
    // first frame at normal scale completes it.
    frames(3);
    EXPECT_TRUE(ref);
    world.setTimeScale(0);
    frames(10);
    EXPECT_TRUE(ref) << "time scale 0 holds the delay";
    world.setTimeScale(1);
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, UnloadDestroysTheSceneButNotSurvivors) {
    Object& keep = make("Keep");
    make("Gone");
    // Takes Keep out of the scene's fate: it is still woken by the activation below, but unloading
    // passes it by.
    world.dontDestroyOnLoad(keep);
    world.activateScene(scene);
    take();
    engine::Ref<Object> kept(keep);
    world.unloadScene(scene);
    EXPECT_EQ(take(), (Journal{"Gone.disable", "Gone.destroy"}));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keep.activeInHierarchy());
}

TEST_F(LifecycleTest, CopyOfATemplateIsWokenUnderItsNewParent) {
    Object& holder = make("Holder");
    Object& templ = make("Patch", nullptr, true);
    make("Arrow", &templ);
    world.activateScene(scene);
    // Drops the entries of the template itself, which is active and woke with the scene, so what
    // follows belongs to the copy.
    take();

    Object& copy = world.instantiate(templ, &holder);
    EXPECT_EQ(copy.parent(), &holder);
    ASSERT_EQ(copy.children().size(), 1u);
    // The copy has a recorder of its own, though it writes to the same journal under the same
    // object names.
    EXPECT_NE(copy.getComponent<Recorder>(), templ.getComponent<Recorder>());
    EXPECT_EQ(take(), (Journal{"Patch.awake", "Arrow.awake", "Patch.enable", "Arrow.enable"}));
}

TEST_F(LifecycleTest, FindWithTagReturnsOnlyActiveObjects) {
    // Created first, so a lookup that ignored the active state would find this one instead of
    // Shown.
    Object& hidden = make("Hidden", nullptr, false);
    Object& shown = make("Shown");
    hidden.setTag("Player");
    shown.setTag("Player");
    EXPECT_EQ(world.findWithTag("Player"), nullptr) << "scene not loaded yet";
    world.activateScene(scene);
    EXPECT_EQ(world.findWithTag("Player"), &shown);
    shown.setActive(false);
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(world.findWithTag("Player"), &hidden);
    // Changing the tag of a live object must take it out of the lookup straight away.
    hidden.setTag("Untagged");
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
}

TEST_F(LifecycleTest, FindObjectsOfTypeHonoursInactiveFlag) {
    make("A");
    make("B", nullptr, false);
    world.activateScene(scene);
    std::vector<Recorder*> found;
    world.findObjectsOfType(found);
    EXPECT_EQ(found.size(), 1u);
    // Emptied so the second count stands on its own: one active object, then two with the inactive
    // one included.
    found.clear();
    world.findObjectsOfType(found, true);
    EXPECT_EQ(found.size(), 2u);
}

}  // namespace

namespace {

// The hooks a type has, wherever in its bases it declares them, are the ones its frame calls.
class Counting : public engine::Component {
public:
    void update() override { ++updates; }
    int updates = 0;
};
class LateOnly : public engine::ComponentOf<LateOnly> {
public:
    void lateUpdate() override { ++lates; }
    int lates = 0;
};
// Declares no hook itself; its update comes from Counting, which is what the test needs to tell
// apart from a hook declared in the type.
class UpdatesFromItsBase : public engine::ComponentOf<UpdatesFromItsBase, Counting> {};
class NoHooks : public engine::ComponentOf<NoHooks> {};

TEST_F(LifecycleTest, EachTypeRunsTheFrameHooksItHasIncludingItsBasesOnes) {
    world.activateScene(scene);
    Object& o = world.createObject("Hooks", scene);
    auto& late = o.addComponent<LateOnly>();
    auto& inherited = o.addComponent<UpdatesFromItsBase>();
    auto& none = o.addComponent<NoHooks>();
    // passes() tells which frame passes a type joins: here one for each type with a hook, and 0
    // for the type without any.
    EXPECT_EQ(late.passes(), engine::Component::kLatePass);
    EXPECT_EQ(inherited.passes(), engine::Component::kUpdatePass);
    EXPECT_EQ(none.passes(), 0);
    world.frames(3);
    EXPECT_EQ(late.lates, 3);
    EXPECT_EQ(inherited.updates, 3) << "the base's update runs for the derived type";
    // Being inactive takes the object out of its passes, so both counts must stay at 3 over two
    // more frames.
    o.setActive(false);
    world.frames(2);
    EXPECT_EQ(late.lates, 3);
    EXPECT_EQ(inherited.updates, 3);
}

}  // namespace
