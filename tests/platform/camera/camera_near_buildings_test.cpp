#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera/free_look_rig.hpp"
#include "platform/camera/heading.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/arcade_vehicle.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Vec3;

// The near clipping plane's corners at the game's field of view lie this far from the camera:
// a camera closer than this to a wall shows the inside of it.
constexpr float kNearCorners = 0.45f;
// The farmer's head and shoulders fill the view from nearer than this.
constexpr float kLeast = 1.45f;
// More than this in a frame is the camera coming in or going out, not drifting with the farmer.
constexpr float kJump = 0.05f;

struct Box {
    Vec3 centre;
    Vec3 size;
    // How far `p` is from the box, 0 inside it.
    float distanceTo(Vec3 p) const {
        auto out = [](float d, float half) { return std::max(std::fabs(d) - half, 0.0f); };
        const float x = out(p.x - centre.x, size.x / 2);
        const float y = out(p.y - centre.y, size.y / 2);
        const float z = out(p.z - centre.z, size.z / 2);
        return std::sqrt(x * x + y * y + z * z);
    }
};

// The farmhouse, its porch's deck and its railing as the farmyard lays them out.
const std::vector<Box> kFarmhouseAndPorch = {
    {{-15, 2.5f, -4}, {9, 5, 7}},
    {{-9.6f, 0.3f, -4}, {1.8f, 0.6f, 3.2f}},
    {{-9.6f, 1.05f, -5.55f}, {1.8f, 0.9f, 0.1f}},
};
// A barn whose corner is at the origin, reaching toward -x and -z.
const std::vector<Box> kBarnCorner = {{{-4, 3, -5}, {8, 6, 10}}};
// The tractor parked in the yard, its chassis box as the farmyard's tractor has it.
const Box kParkedTractor{{-2, 1.1f, 0}, {2.2f, 2.2f, 4.2f}};
const std::vector<Box> kNothing;

// A yard with the farmer on foot and his camera behind him; a walk moves him a frame at a time.
struct Yard {
    testing_support::VirtualWorld world;  // 60 frames a second
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Object& view = world.createObject("WalkCamera", scene);
    engine::FreeLookRig& rig = view.addComponent<engine::FreeLookRig>();

    std::vector<Box> solids;

    Yard(const std::vector<Box>& boxes, bool tractorParked) : solids(boxes) {
        rig.target = farmer;
        rig.distance = 5;  // as the farmyard has it
        rig.pivotHeight = 1.6f;
        for (const Box& box : boxes) {
            engine::Object& solid = world.createObject("Solid", scene);
            solid.transform().setPosition(box.centre);
            solid.addComponent<engine::BoxCollider>().size = box.size;
        }
        if (tractorParked) {
            engine::Object& tractor = world.createObject("Tractor", scene);
            tractor.transform().setPosition(kParkedTractor.centre - Vec3{0, 1.1f, 0});
            tractor.addComponent<engine::ArcadeVehicle>();
            auto& chassis = tractor.addComponent<engine::BoxCollider>();
            chassis.center = {0, 1.1f, 0};
            chassis.size = kParkedTractor.size;
            tractor.addComponent<engine::Rigidbody>();
            solids.push_back(kParkedTractor);
        }
    }
    float cameraDistance() const {
        return engine::distance(view.transform().position(), rig.pivot());
    }
    bool cameraInsideASolid() const {
        for (const Box& box : solids)
            if (box.distanceTo(view.transform().position()) < kNearCorners)
                return true;
        return false;
    }
};

// Floor heights by x along the porch: the deck, two steps, then the yard.
float porchFloor(float x) {
    if (x < -8.7f)
        return 0.6f;
    if (x < -8.4f)
        return 0.4f;
    if (x < -8.1f)
        return 0.2f;
    return 0.0f;
}
float flatFloor(float) {
    return 0.0f;
}

struct Walk {
    const char* name;
    const std::vector<Box>* solids;
    std::vector<Vec3> path;  // x and z of the farmer's middle; y unused
    float (*floor)(float x);
    float lookOffset;  // degrees the player holds the camera off his walking direction
    bool tractorParked = false;
};

TEST(CameraNearBuildingsTest, WalkingPastCornersWallsAndThePorchTheCameraStaysOutAndSteady) {
    const Walk walks[] = {
        {"past a corner at 0.3 m", &kBarnCorner, {{0.3f, 0, -7}, {0.3f, 0, 6}}, flatFloor, 0},
        {"past a corner at 0.5 m", &kBarnCorner, {{0.5f, 0, -7}, {0.5f, 0, 6}}, flatFloor, 0},
        {"past a corner at 1 m", &kBarnCorner, {{1, 0, -7}, {1, 0, 6}}, flatFloor, 0},
        {"round a corner at 0.3 m",
         &kBarnCorner,
         {{0.3f, 0, -7}, {0.3f, 0, 0.3f}, {-6, 0, 0.3f}},
         flatFloor,
         0},
        {"round a corner at 0.5 m, looking toward it",
         &kBarnCorner,
         {{0.5f, 0, -7}, {0.5f, 0, 0.5f}, {-6, 0, 0.5f}},
         flatFloor,
         -30},
        {"along a wall at 0.3 m", &kBarnCorner, {{0.3f, 0, -9}, {0.3f, 0, -1}}, flatFloor, 0},
        {"along a wall at 0.3 m, looking toward it",
         &kBarnCorner,
         {{0.3f, 0, -9}, {0.3f, 0, -1}},
         flatFloor,
         -40},
        {"along a wall at 0.3 m, his back to it",
         &kBarnCorner,
         {{0.3f, 0, -9}, {0.3f, 0, -1}},
         flatFloor,
         60},
        {"up the porch steps to the door, then along the porch",
         &kFarmhouseAndPorch,
         {{-5, 0, -4}, {-10.2f, 0, -4}, {-10.2f, 0, -5.2f}, {-8.9f, 0, -5.2f}, {-8.9f, 0, -2.6f}},
         porchFloor,
         0},
        {"past the parked tractor at 0.5 m",
         &kNothing,
         {{-0.4f, 0, -8}, {-0.4f, 0, 6}},
         flatFloor,
         0,
         true},
        {"round the parked tractor's back at 0.5 m, the camera swung round toward it",
         &kNothing,
         {{-0.4f, 0, -8}, {-0.4f, 0, 2.6f}, {-6, 0, 2.6f}},
         flatFloor,
         30,
         true},
        {"along the farmhouse wall past the porch",
         &kFarmhouseAndPorch,
         {{-10.2f, 0, -9}, {-10.2f, 0, -5.9f}, {-8.2f, 0, -5.9f}},
         flatFloor,
         0},
    };
    constexpr float kWalkingSpeed = 1.6f;  // metres per second
    constexpr float kStep = kWalkingSpeed / 60;
    // Each walk in a yard of its own, all of them walked even when one goes wrong; and each
    // again with the camera coming round behind him by itself, as the farm's does.
    auto walkThrough = [&](const Walk& walk, float followTurn) {
        Yard yard(*walk.solids, walk.tractorParked);
        yard.rig.followTurn = followTurn;
        Vec3 at = walk.path.front();
        Vec3 toward = engine::normalized(walk.path[1] - at);
        auto stand = [&] {
            yard.farmer.transform().setPosition({at.x, walk.floor(at.x), at.z});
            yard.farmer.transform().setRotation(engine::headingRotation(engine::headingOf(toward)));
        };
        stand();
        yard.world.activateScene(yard.scene);
        yard.rig.realign();
        yard.rig.addLook({walk.lookOffset / yard.rig.turnSpeed, 0});
        yard.world.runSeconds(1);
        float last = yard.cameraDistance();
        int frame = 0;
        int lastPullIn = -1000;
        for (std::size_t leg = 1; leg < walk.path.size(); ++leg) {
            const Vec3 end = walk.path[leg];
            toward = engine::normalized(end - at);
            // He turns to walk the new way; the player keeps the camera behind him.
            yard.farmer.transform().setRotation(engine::headingRotation(engine::headingOf(toward)));
            yard.rig.realign();
            yard.rig.addLook({walk.lookOffset / yard.rig.turnSpeed, 0});
            while (engine::distance(at, end) > kStep) {
                at = at + toward * kStep;
                stand();
                yard.world.runFrame();
                ++frame;
                SCOPED_TRACE(testing::Message()
                             << "frame " << frame << " at " << at.x << ", " << at.z);
                ASSERT_FALSE(yard.cameraInsideASolid());
                const float now = yard.cameraDistance();
                ASSERT_GE(now, kLeast) << "too close to show the farmer";
                if (now < last - kJump) {
                    lastPullIn = frame;
                } else if (now > last + kJump) {
                    ASSERT_GT(frame - lastPullIn, 10) << "out again right after coming in";
                }
                last = now;
            }
            at = end;
        }
    };
    for (const Walk& walk : walks)
        for (const float followTurn : {0.0f, 75.0f}) {
            SCOPED_TRACE(testing::Message() << walk.name << ", followTurn " << followTurn);
            walkThrough(walk, followTurn);
        }
}

// Half a metre off the parked tractor's side with the camera turned across it, the only view
// over it is a steep one. Walking on along it, he brings the camera round behind him and down
// to its own tilt: the tractor is then beside the view, not under it.
TEST(CameraNearBuildingsTest, BesideTheTractorTheCameraComesDownOnceHeWalksOnAlongIt) {
    Yard yard(kNothing, true);
    yard.rig.followTurn = 75;
    Vec3 at{-0.4f, 0, -1.9f};  // by the tractor's back wheel
    yard.farmer.transform().setPosition(at);
    yard.world.activateScene(yard.scene);
    yard.rig.realign();
    yard.rig.addLook({90 / yard.rig.turnSpeed, 0});
    auto elevation = [&] {
        const Vec3 d = yard.view.transform().position() - yard.rig.pivot();
        return std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
    };
    yard.world.runSeconds(1);
    EXPECT_GT(elevation(), 45.0f) << "risen over the tractor";
    for (int i = 0; i < 144; ++i) {  // 2.4 s at 1.6 m/s, up to its front wheel
        at.z += 1.6f / 60;
        yard.farmer.transform().setPosition(at);
        yard.world.runFrame();
        ASSERT_FALSE(yard.cameraInsideASolid()) << "frame " << i;
    }
    EXPECT_NEAR(engine::deltaAngle(0, yard.rig.lookAngle()), 0, 2.0f);
    EXPECT_NEAR(elevation(), yard.rig.tiltAngle(), 0.5f);
    EXPECT_NEAR(yard.cameraDistance(), yard.rig.distance, 0.05f);
}

}  // namespace
