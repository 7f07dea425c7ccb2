/*
 * Pins the order in which a whole frame runs its phases. A probe component writes a word to a
 * journal from each hook, from a routine and from an end-of-frame call, and the test compares the
 * journal frame by frame, clearing it in between.
 */
#include <gtest/gtest.h>

#include "platform/kernel/recorder.hpp"
#include "platform/main_thread_queue.hpp"

namespace {

// One component that notes every phase it takes part in; pins the order of a whole frame.
class PhaseProbe : public engine::ComponentOf<PhaseProbe> {
public:
    std::vector<std::string>* journal = nullptr;
    void start() override {
        note("start");
        startRoutine(loop());
        // Queued once from start(), so it shows up in the first frame only, after the late update.
        world().atEndOfFrame([this] { note("scene-change"); });
    }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }

private:
    engine::Routine loop() {
        for (;;) {
            // Waiting comes before the note, so the routine is silent in the frame that starts it
            // and first speaks in the next.
            co_await engine::NextFrame{};
            note("routine");
        }
    }
    void note(const char* what) { journal->push_back(what); }
};

TEST(FrameOrder, PhasesRunInTheirFixedOrder) {
    // The clock's step equals the fixed step, so a frame after start-up holds exactly one fixed
    // update.
    engine::World world{std::make_unique<engine::VirtualClock>(0.02)};
    world.setFixedDeltaTime(0.02);
    engine::Scene& scene = world.createScene("S");
    engine::Object& object = world.createObject("Probe", scene);
    std::vector<std::string> journal;
    object.addComponent<PhaseProbe>().journal = &journal;
    world.activateScene(scene);

    world.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "late", "scene-change"}))
        << "a component runs no fixed step before its start-up";
    journal.clear();

    world.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "update", "routine", "late"}));
    journal.clear();

    // Work another thread handed over runs in phase 1, in arrival order, before the fixed steps.
    world.mainThread().post([&] { journal.push_back("handed-over 1"); });
    world.mainThread().post([&] { journal.push_back("handed-over 2"); });
    world.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"handed-over 1", "handed-over 2", "fixed",
                                                 "update", "routine", "late"}));
    journal.clear();

    // Called between frames. The next frame skips fixed, update and late for the object, but its
    // routine still runs once before the destruction at the end.
    world.destroy(object);
    world.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"routine", "destroy"}))
        << "a destroyed object leaves the update passes at once; its routines end with it";
}

}  // namespace
