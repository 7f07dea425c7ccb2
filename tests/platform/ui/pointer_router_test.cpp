/*
 * Checks which widget hears a pointer event and in what order, and how buttons, hold buttons and
 * sliders react. Input calls only queue events; a frame delivers them, so a test presses, moves or
 * releases, runs a frame and then compares. Routing tests read a shared journal of "name.event"
 * strings that PointerJournal components append to, and the widget tests read the widget's own
 * state. Coordinates are screen pixels from the bottom-left corner.
 */
#include "platform/ui/pointer_router.hpp"

#include <gtest/gtest.h>

#include "platform/content/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_fixture.hpp"

using engine::Object;
using engine::Vec2;
using testing_support::Box;
using testing_support::PointerJournal;

namespace {

using Journal = std::vector<std::string>;

class PointerRouting : public ::testing::Test, public testing_support::UiFixture {
protected:
    Journal journal;

    // Builds a panel that writes what it hears into the shared journal. A plain panel() has an
    // image but no handler, which the bubbling test relies on.
    Object& target(Object& parent, const std::string& name, Box box) {
        Object& o = panel(parent, name, box);
        o.addComponent<PointerJournal>(&journal);
        return o;
    }
    // Hands over the entries so far and leaves the journal empty, so each check sees just the
    // events since the last one.
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(PointerRouting, EventsWaitForTheInputPhaseOfTheNextFrame) {
    Object& root = canvas("Canvas");
    target(root, "A", {0, 0, 100, 100});
    press({50, 50});
    release({50, 50});
    EXPECT_TRUE(journal.empty());
    frame();
    EXPECT_EQ(take(), (Journal{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerRouting, TheTopmostWidgetUnderThePointerTakesThePress) {
    Object& low = canvas("Low", 0);
    Object& high = canvas("High", 5);
    Object& back = target(low, "Back", {0, 0, 400, 400});
    target(back, "Child", {0, 0, 100, 100});          // children draw over their parent
    target(low, "LaterSibling", {50, 50, 100, 100});  // later siblings over earlier ones
    target(high, "Overlay", {300, 300, 100, 100});    // a higher sort order over both

    struct Case {
        Vec2 at;
        std::string winner;
    } cases[] = {
        {{10, 10}, "Child"},
        {{120, 120}, "LaterSibling"},
        {{350, 350}, "Overlay"},
        {{250, 100}, "Back"},
    };
    // The points are picked for their overlaps: (120, 120) is outside Child but inside
    // LaterSibling, which covers 50 to 150, and (250, 100) touches Back alone.
    for (const Case& c : cases) {
        tap(c.at);
        EXPECT_EQ(take(), (Journal{c.winner + ".down", c.winner + ".up", c.winner + ".click"}))
            << "at " << c.at.x << ", " << c.at.y;
    }
}

TEST_F(PointerRouting, AmongEqualSortOrdersTheCanvasEnabledLaterIsOnTop) {
    Object& first = canvas("First", 2);
    Object& second = canvas("Second", 2);
    target(first, "A", {0, 0, 100, 100});
    target(second, "B", {0, 0, 100, 100});
    tap({10, 10});
    EXPECT_EQ(take(), (Journal{"B.down", "B.up", "B.click"}));
    // Taking the upper canvas away must uncover the one below, so the same tap now reaches A.
    second.setActive(false);
    tap({10, 10});
    EXPECT_EQ(take(), (Journal{"A.down", "A.up", "A.click"})) << "an inactive canvas takes nothing";
}

TEST_F(PointerRouting, ANonInteractableButtonBlocksWhatIsUnderIt) {
    Object& root = canvas("Canvas");
    target(root, "Under", {0, 0, 100, 100});
    Object& cover = panel(root, "Cover", {0, 0, 100, 100});
    // The button still takes the press and does nothing with it. If it let the press through,
    // Under would write to the journal.
    cover.addComponent<engine::Button>().setInteractable(false);
    tap({50, 50});
    EXPECT_TRUE(take().empty());
}

TEST_F(PointerRouting, AnImageThatIsNoRaycastTargetLetsThePressThrough) {
    Object& root = canvas("Canvas");
    target(root, "Under", {0, 0, 100, 100});
    Object& decor = panel(root, "Decor", {0, 0, 100, 100});
    // Both panels are created after Under and cover it completely, so each would win the press if
    // its flag or its inactive state were ignored.
    decor.getComponent<engine::Image>()->raycastTarget = false;
    Object& hidden = panel(root, "Hidden", {0, 0, 100, 100});
    hidden.setActive(false);
    tap({50, 50});
    EXPECT_EQ(take(), (Journal{"Under.down", "Under.up", "Under.click"}));
}

TEST_F(PointerRouting, APressBubblesFromTheHitImageToTheNearestHandler) {
    Object& root = canvas("Canvas");
    Object& button = target(root, "Button", {0, 0, 200, 100});
    panel(button, "Label", {0, 0, 50, 50});  // an image inside the button, no handler
    tap({10, 10});
    EXPECT_EQ(take(), (Journal{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(PointerRouting, AClickNeedsTheReleaseOverTheWidgetThatWasPressed) {
    Object& root = canvas("Canvas");
    target(root, "A", {0, 0, 100, 100});
    target(root, "B", {200, 0, 100, 100});

    // Four inputs or three, one frame: the moves are replayed in order, so the exit is heard
    // although the pointer is elsewhere by the time the frame runs. B hears nothing, as the press
    // belongs to A.
    press({50, 50});
    move({250, 50});
    release({250, 50});
    frame();
    EXPECT_EQ(take(), (Journal{"A.down", "A.exit", "A.up"})) << "released over another widget";

    press({50, 50});
    move({250, 50});
    move({60, 50});
    release({60, 50});
    frame();
    EXPECT_EQ(take(), (Journal{"A.down", "A.exit", "A.up", "A.click"}))
        << "back over the pressed widget; it heard its leaving once";
}

TEST_F(PointerRouting, FingersAreTrackedApart) {
    Object& root = canvas("Canvas");
    target(root, "A", {0, 0, 100, 100});
    target(root, "B", {200, 0, 100, 100});
    // Both presses are down at once. Were the state shared, the second press would displace the
    // first and A would lose its click.
    press({50, 50}, 0);
    press({250, 50}, 1);
    release({50, 50}, 0);
    release({250, 50}, 1);
    frame();
    EXPECT_EQ(take(), (Journal{"A.down", "B.down", "A.up", "A.click", "B.up", "B.click"}));
}

TEST_F(PointerRouting, AWidgetDestroyedWhilePressedHearsNothingMore) {
    Object& root = canvas("Canvas");
    Object& a = target(root, "A", {0, 0, 100, 100});
    press({50, 50});
    // This frame delivers the press, so the widget is really held when it is destroyed. The later
    // release must then find no target instead of reaching a dead object.
    frame();
    world.destroy(a);
    frame();
    release({50, 50});
    frame();
    EXPECT_EQ(take(), (Journal{"A.down"}));
}

class HoldButtonState : public PointerRouting {
protected:
    // Built by a member initializer, which may use the world and scene because the base fixture is
    // complete by then.
    engine::HoldButton& hold =
        panel(canvas("Canvas"), "Milk", {0, 0, 100, 100}).addComponent<engine::HoldButton>();
};

TEST_F(HoldButtonState, PressedFromPressToRelease) {
    press({50, 50});
    frame();
    EXPECT_TRUE(hold.isPressed());
    frame();
    EXPECT_TRUE(hold.isPressed()) << "held over frames without events";
    release({50, 50});
    frame();
    EXPECT_FALSE(hold.isPressed());
}

TEST_F(HoldButtonState, ReleasedWhenTheFingerLeavesAndNotPressedAgainOnReturn) {
    press({50, 50});
    move({70, 50});
    frame();
    EXPECT_TRUE(hold.isPressed()) << "moving inside keeps it pressed";
    move({500, 50});
    frame();
    EXPECT_FALSE(hold.isPressed());
    // The finger is still down but no new press has happened, so coming back does not count as
    // holding.
    move({50, 50});
    frame();
    EXPECT_FALSE(hold.isPressed());
}

TEST_F(HoldButtonState, ReleasedWhenDisabledOrNotInteractable) {
    press({50, 50});
    frame();
    // The state drops inside the call itself; no frame runs between it and the check.
    hold.setEnabled(false);
    EXPECT_FALSE(hold.isPressed());
    hold.setEnabled(true);
    // Ends the first touch so that the same finger can press afresh. Enabling the button again
    // does not resume the old hold.
    release({50, 50});
    press({50, 50});
    frame();
    EXPECT_TRUE(hold.isPressed());
    hold.setInteractable(false);
    EXPECT_FALSE(hold.isPressed());
    EXPECT_EQ(hold.currentTint(), hold.tint.disabled);
}

TEST_F(HoldButtonState, HeldWhileAnyOfItsFingersIsDown) {
    press({10, 10}, 0);
    press({90, 90}, 1);
    // The first finger is gone before the frame ends, yet the second still holds the button, so
    // the pressed state cannot be a single flag cleared by whichever release comes first.
    release({10, 10}, 0);
    frame();
    EXPECT_TRUE(hold.isPressed());
    release({90, 90}, 1);
    frame();
    EXPECT_FALSE(hold.isPressed());
}

// A bindable target for click lists.
class ClickCounter : public engine::ComponentOf<ClickCounter> {
public:
    static void describe(engine::TypeBuilder<ClickCounter>& t) {
        // Publishes the method under the name by which the test below looks it up in the registry.
        t.op<&ClickCounter::Count>("Count");
    }
    void Count(int by) { clicks += by; }
    int clicks = 0;
};
// A namespace-scope object, so the type is registered during static initialization, before the
// tests run.
const engine::Registration<ClickCounter> clickCounter("TestClickCounter");

TEST_F(PointerRouting, AButtonRunsItsClickListOnlyWhileInteractable) {
    Object& root = canvas("Canvas");
    auto& counter = root.addComponent<ClickCounter>();
    auto& button = panel(root, "Button", {0, 0, 100, 100}).addComponent<engine::Button>();
    const auto& registry = engine::Registry::get();
    engine::ActionArgument two;
    two.integer = 2;
    // The action binds a component handle, the registered function and its argument, so one click
    // adds 2. The second tap would make it 4 if the disabled button still ran its list.
    button.onClick = engine::ActionList(
        {{counter.handle(), registry.findOperation(*registry.of<ClickCounter>(), "Count")->fn, two,
          "count"}});
    tap({50, 50});
    EXPECT_EQ(counter.clicks, 2);
    button.setInteractable(false);
    tap({50, 50});
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(PointerRouting, ASliderFollowsTheFingerAlongItsBar) {
    Object& root = canvas("Canvas");
    auto& slider = panel(root, "Volume", {100, 0, 200, 20}).addComponent<engine::Slider>();
    // The bar spans x 100 to 300, so 150 gives 50 / 200 = 0.25. At 400 the ratio is 1.5, which is
    // clamped to 1.
    press({150, 10});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    move({400, 10});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f) << "dragging past the end clamps, and goes on outside";
    release({400, 10});
    frame();
}

}  // namespace
