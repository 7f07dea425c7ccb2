/*
 * Tests the two-bone solver and boneRotation as plain functions, with no world or figure. The
 * solver is given ordinary, unreachable, degenerate and non-finite input and must answer with
 * finite joints that keep both bone lengths. Further tests fix which way the middle joint bends
 * and how a bone's hanging axis is turned along a direction.
 */
#include "platform/anim/two_bone_ik.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vec3;

constexpr float kTolerance = 1e-4f;
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST(TwoBoneIk, EveryTargetGivesFiniteJointsWithTheBoneLengthsKept) {
    const Vec3 shoulder{0.36f, 1.38f, 0};
    const Vec3 back{0, 0, -1};
    struct Case {
        const char* what;
        Vec3 target;
        Vec3 bend;
        float upper, lower;
        bool reached;  // the hand lands on the target
    };
    // A target is reachable when its distance lies between the difference and the sum of the bone
    // lengths. With 0.32 and 0.3 that is 0.02 to 0.62, so the shoulder itself is out of reach,
    // while equal bones fold onto it. With 0.32 and 0.1 the nearest reach is 0.22, and a target
    // 0.02 away is missed.
    const std::vector<Case> cases{
        {"inside reach, in front", {0.4f, 1.0f, 0.35f}, back, 0.32f, 0.3f, true},
        {"beyond reach", {0.4f, 0.2f, 2.0f}, back, 0.32f, 0.3f, false},
        {"at the shoulder itself", shoulder, back, 0.32f, 0.3f, false},
        {"at the shoulder, equal bones", shoulder, back, 0.3f, 0.3f, true},
        {"behind the body", {0.3f, 1.2f, -0.45f}, back, 0.32f, 0.3f, true},
        {"bend along the reach", {0.36f, 1.38f, -0.5f}, back, 0.32f, 0.3f, true},
        {"no bend at all", {0.5f, 1.0f, 0.2f}, {0, 0, 0}, 0.32f, 0.3f, true},
        {"exactly at full stretch", {0.36f, 0.76f, 0}, back, 0.32f, 0.3f, true},
        {"closer than the bones fold", {0.36f, 1.36f, 0}, back, 0.32f, 0.1f, false},
        {"a zero upper bone", {0.36f, 1.0f, 0}, back, 0, 0.3f, false},
        {"a zero lower bone", {0.36f, 1.0f, 0}, back, 0.32f, 0, false},
        {"both bones zero", {1, 1, 1}, back, 0, 0, false},
        {"a target that is not a number", {kNaN, 1, 0}, back, 0.32f, 0.3f, false},
        {"an infinite target", {0, -kInf, 0}, back, 0.32f, 0.3f, false},
        {"a bend that is not a number", {0.4f, 1.0f, 0.35f}, {kNaN, 0, 0}, 0.32f, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::TwoBonePose pose =
            engine::solveTwoBone(shoulder, c.upper, c.lower, c.target, c.bend);
        ASSERT_TRUE(engine::isFinite(pose.root) && engine::isFinite(pose.joint) &&
                    engine::isFinite(pose.end));
        EXPECT_EQ(pose.root, shoulder);
        // The lengths are checked for missed targets too: a limb that falls short must not stretch
        // or shrink.
        EXPECT_NEAR(engine::distance(pose.root, pose.joint), c.upper, kTolerance);
        EXPECT_NEAR(engine::distance(pose.joint, pose.end), c.lower, kTolerance);
        if (c.reached) {
            EXPECT_NEAR(engine::distance(pose.end, c.target), 0, kTolerance);
        }
    }
}

TEST(TwoBoneIk, OutOfReachTheLimbPointsStraightAtTheTargetAndTheJointBendsTowardTheBend) {
    const Vec3 hip{0, 0.86f, 0};
    const engine::TwoBonePose far =
        engine::solveTwoBone(hip, 0.37f, 0.36f, {0, 0.86f, 3}, {0, 1, 0});
    EXPECT_NEAR(far.end.z, 0.73f, kTolerance) << "stretched along the reach";
    EXPECT_NEAR(far.joint.z, 0.37f, kTolerance);
    EXPECT_NEAR(far.joint.y, 0.86f, kTolerance) << "straight: no bend left";

    const engine::TwoBonePose knee =
        engine::solveTwoBone(hip, 0.37f, 0.36f, {0, 0.3f, 0}, {0, 0, 1});
    EXPECT_GT(knee.joint.z, 0.1f) << "the knee comes forward";
    const engine::TwoBonePose back =
        engine::solveTwoBone(hip, 0.37f, 0.36f, {0, 0.3f, 0}, {0, 0, -1});
    EXPECT_LT(back.joint.z, -0.1f);
}

TEST(TwoBoneIk, ABoneRotationLaysTheHangingAxisAlongTheBone) {
    // These include the hanging axis itself, its exact opposite, where the turn's axis is
    // ambiguous, and a direction opposite to the second argument.
    const Vec3 directions[] = {{0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {0.3f, -0.5f, 0.8f}, {0, 0, -1}};
    for (const Vec3 along : directions) {
        const engine::Quat q = engine::boneRotation(along, {0, 0, 1});
        const Vec3 hung = q * Vec3{0, -1, 0};
        EXPECT_NEAR(engine::distance(hung, engine::normalized(along)), 0, kTolerance)
            << along.x << " " << along.y << " " << along.z;
    }
    // A zero vector has no direction to lay the bone along, so no rotation is expected.
    EXPECT_EQ(engine::boneRotation({0, 0, 0}, {0, 0, 1}), engine::Quat::identity());
}

}  // namespace
