/*
 * Checks the order in which a route's markers appear and when its completion plays.
 * StartCheckpoints selects the route and resets its markers, and each NextCheckPoint reveals one
 * more until further calls play the completion events. The tests compare the markers' active flags
 * as a list and read completion from the recorded marks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/CheckpointHandler.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

struct CheckpointHandlerTest : SceneFixture, ::testing::Test {
    CheckpointHandlerTest() {
        // Because the markers begin visible, the first check after a start proves that the handler
        // hid the later ones itself.
        for (int i = 0; i < 3; ++i)
            markers.push_back(&object("Marker" + std::to_string(i)));  // authored visible
        std::vector<engine::Ref<engine::Object>> points(markers.begin(), markers.end());
        route.Points = points;
        route.OnComplete = marking(1);
    }

    std::vector<bool> shown() const {
        std::vector<bool> active;
        for (engine::Object* marker : markers)
            active.push_back(marker->activeSelf());
        return active;
    }

    CheckpointHandler& handler = object("Checkpoints").addComponent<CheckpointHandler>();
    Checkpoints& route = object("Route").addComponent<Checkpoints>();
    std::vector<engine::Object*> markers;
};

TEST_F(CheckpointHandlerTest, ShowsMarkersOneByOneThenPlaysTheEndOnEveryFurtherCall) {
    load();
    handler.StartCheckpoints(route);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    handler.NextCheckPoint();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false})) << "earlier markers stay shown";
    handler.NextCheckPoint();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    frames(1);
    EXPECT_TRUE(marks.empty());

    // Marks carry the frame in which they were made: a call in frame n is recorded in n + 1, so
    // two calls a frame apart give two marks.
    const auto finished = frame();
    handler.NextCheckPoint();
    frames(1);
    handler.NextCheckPoint();
    frames(1);
    EXPECT_EQ(marks, (std::vector<Mark>{{finished + 1, 1}, {finished + 2, 1}}));
}

TEST_F(CheckpointHandlerTest, RestartingHidesTheRouteAgain) {
    load();
    handler.StartCheckpoints(route);
    handler.NextCheckPoint();
    handler.NextCheckPoint();
    // All three markers are showing by now, so the restart has to hide the second and third.
    handler.StartCheckpoints(route);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(CheckpointHandlerTest, NothingHappensBeforeAStartOrOnARouteWithoutMarkers) {
    load();
    handler.NextCheckPoint();
    Checkpoints& empty = object("Empty").addComponent<Checkpoints>();
    empty.OnComplete = marking(2);
    handler.StartCheckpoints(empty);
    frames(2);
    EXPECT_TRUE(marks.empty());
    // The untouched route keeps all its markers visible, since neither the early call nor the
    // empty route may alter it.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace activities_test
