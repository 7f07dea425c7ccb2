/*
 * Checks the ambient effects on virtual quarter-second frames, so four frames make one second of
 * game time. The footprint tests reduce the drawn colours to a string such as YRYR and follow its
 * swaps through disabling and a stopped clock. The last test measures a scrolling texture and a
 * turning vane by exact amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/FootstepsManager.hpp"
#include "activities/Rotate.hpp"
#include "activities/TextureUVOffset.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/world.hpp"

namespace activities_test {
namespace {

// colours() compares with ==, so these must equal the component's default colours exactly, to the
// last bit.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// A trail of four footprints with the default colours, on quarter-second frames.
struct FootstepsTest : SceneFixture, ::testing::Test {
    FootstepsTest() {
        // Prints are added in index order, so Print 0 and Print 2 are the even ones and the string
        // reads in the same order.
        for (int i = 0; i < 4; ++i) {
            engine::Object& print = object("Print " + std::to_string(i));
            print.setParent(&trailObject);
            prints.push_back(&print.addComponent<engine::SpriteRenderer>());
        }
    }
    // The colour of each footprint: 'Y' the second colour, 'R' the first.
    std::string colours() const {
        std::string out;
        for (const engine::SpriteRenderer* p : prints) {
            const engine::Color c =
                p->drawnMaterial() ? p->drawnMaterial()->color : engine::Color{};
            // A colour that is neither of the two shows as '?', so a stray tint fails the
            // comparison.
            out += c == kYellow ? 'Y' : c == kRed ? 'R' : '?';
        }
        return out;
    }

    engine::Object& trailObject = object("Trail");
    FootstepsManager& trail = trailObject.addComponent<FootstepsManager>();
    std::vector<engine::SpriteRenderer*> prints;
};

TEST_F(FootstepsTest, EvenAndOddFootprintsSwapColoursEverySecond) {
    load();
    EXPECT_EQ(colours(), "YRYR") << "even ones in the second colour at once";
    frames(2);
    EXPECT_EQ(colours(), "YRYR");
    frames(1);
    EXPECT_EQ(colours(), "RYRY") << "one second later";
    // Four frames of 0.25 s are the full second to the next swap.
    frames(4);
    EXPECT_EQ(colours(), "YRYR");
    world.setTimeScale(0);
    // Six frames would be 1.5 s at normal speed, enough for a swap.
    frames(6);
    EXPECT_EQ(colours(), "YRYR") << "game time stands still";
}

TEST_F(FootstepsTest, ReEnablingRecoloursAtOnceFromWhereItWasWithTheFootprintsItHad) {
    load();
    frames(3);
    EXPECT_EQ(colours(), "RYRY");
    trail.setEnabled(false);
    frames(8);
    EXPECT_EQ(colours(), "RYRY") << "disabled, the routine stops";
    engine::Object& late = object("Late Print");
    late.setParent(&trailObject);
    engine::SpriteRenderer& latePrint = late.addComponent<engine::SpriteRenderer>();
    // Blue would read as '?', giving R?RY, so the next check passes only if enabling really
    // repaints the prints.
    prints[1]->material().color = engine::Color{0, 0, 1, 1};
    trail.setEnabled(true);
    EXPECT_EQ(colours(), "RYRY") << "the same colours again, at once";
    EXPECT_FALSE(latePrint.hasOwnMaterial()) << "the footprints are fetched once";
    // A full second after enabling, the next swap is due.
    frames(4);
    EXPECT_EQ(colours(), "YRYR");
}

TEST(AmbientEffects, TheTextureScrollsAndTheVaneTurnsOnGameTime) {
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Farm");
    engine::Material water;
    engine::Object& pond = world.createObject("Pond", scene);
    engine::MeshRenderer& surface = pond.addComponent<engine::MeshRenderer>();
    surface.setSharedMaterial(&water);
    TextureUVOffset& ripples = pond.addComponent<TextureUVOffset>();
    ripples.scrollOfset = {0.1f, -0.2f};
    engine::Object& vane = world.createObject("Vane", scene);
    vane.transform().setEulerAngles({0, 30, 0});
    vane.addComponent<Rotate>();
    world.activateScene(scene);
    // The first frame's update counts too, so four frames scroll 0.1 and turn 100 degrees, from 30
    // to 130.
    world.frames(4);  // the start-ups, then the updates of the same frame
    const engine::Vec2 offset = surface.drawnMaterial()->mainTextureOffset();
    EXPECT_NEAR(offset.x, 0.1f, 1e-5f);
    EXPECT_NEAR(offset.y, -0.2f, 1e-5f);
    EXPECT_EQ(water.properties().mainTextureOffset(), (engine::Vec2{})) << "its own copy scrolls";
    EXPECT_NEAR(vane.transform().eulerAngles().y, 130, 1e-3f) << "one second at 100 a second";
    world.setTimeScale(0);
    world.frames(8);
    EXPECT_NEAR(vane.transform().eulerAngles().y, 130, 1e-3f);
    EXPECT_NEAR(surface.drawnMaterial()->mainTextureOffset().x, 0.1f, 1e-5f);
    world.setTimeScale(1);
    // Ten more seconds add 1.0 to the 0.1 already there. An offset wrapped at 1 would read 0.1
    // again.
    world.frames(40);
    EXPECT_NEAR(surface.drawnMaterial()->mainTextureOffset().x, 1.1f, 1e-4f) << "never wrapped";
}

}  // namespace
}  // namespace activities_test
