/*
 * Checks the data a renderer would read, without drawing anything: which material a mesh shows,
 * which sky the world names, and whether particle systems are playing, emitting or alive. The
 * fixture's world advances a quarter of a second per frame, and the timing test counts its frames
 * by that.
 */
#include <gtest/gtest.h>

#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/skybox.hpp"
#include "support/virtual_world.hpp"

using engine::Object;
using engine::ParticleSystem;

namespace {

class RenderData : public ::testing::Test {
protected:
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Field");
    RenderData() { world.activateScene(scene); }
    ParticleSystem& particles(Object& o) {
        auto& p = o.addComponent<ParticleSystem>();
        // Keeps a system silent until the test calls play itself.
        p.playOnAwake = false;
        return p;
    }
};

TEST_F(RenderData, ARendererGetsItsOwnMaterialOnItsFirstWrite) {
    engine::Material shared;
    shared.properties().color = {0, 1, 0, 1};
    auto& a = world.createObject("A", scene).addComponent<engine::MeshRenderer>();
    auto& b = world.createObject("B", scene).addComponent<engine::MeshRenderer>();
    a.setSharedMaterial(&shared);
    b.setSharedMaterial(&shared);

    // Reading hands out the shared properties themselves, so the pointers match. The non-const
    // access through material() below is what makes the copy.
    EXPECT_EQ(a.drawnMaterial(), &shared.properties()) << "reading makes no copy";
    a.material().setMainTextureOffset({0.5f, 0});
    EXPECT_TRUE(a.hasOwnMaterial());
    EXPECT_EQ(a.drawnMaterial()->mainTextureOffset(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(a.drawnMaterial()->color, (engine::Color{0, 1, 0, 1}))
        << "copied from the shared one";
    EXPECT_EQ(shared.properties().mainTextureOffset(), (engine::Vec2{0, 0}));

    // Made after a took its copy, so b sees the new value and a does not; this shows that the copy
    // is not refreshed later.
    shared.properties().setFloat("_Rotation", 30);  // a change to the shared material
    EXPECT_EQ(b.drawnMaterial()->getFloat("_Rotation"), 30.0f) << "everyone sharing it sees it";
    EXPECT_EQ(a.drawnMaterial()->getFloat("_Rotation"), 0.0f) << "but not an own copy";
    a.setSharedMaterial(&shared);
    EXPECT_FALSE(a.hasOwnMaterial()) << "assigning a shared material drops the own copy";
}

TEST_F(RenderData, ASkyboxNamesTheSkyWhileEnabledAndHandsBackOnlyItsOwn) {
    engine::Material day, dusk;
    auto& first = world.createObject("Sky", scene).addComponent<engine::Skybox>();
    first.material = &day;
    // The component was already enabled when it was added, before it had a material. Switching it
    // off and on runs the enabling again with the material in place.
    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_EQ(world.renderSettings().skybox, &day);
    first.setEnabled(false);
    EXPECT_EQ(world.renderSettings().skybox, nullptr);

    first.setEnabled(true);
    auto& second = world.createObject("Evening", scene).addComponent<engine::Skybox>();
    second.material = &dusk;
    second.setEnabled(false);
    second.setEnabled(true);
    // The settings name dusk by now, so the first sky must not clear them when it goes: it takes
    // back only a sky it set itself.
    first.setEnabled(false);
    EXPECT_EQ(world.renderSettings().skybox, &dusk) << "the later sky stays";
}

TEST_F(RenderData, ParticlesPlayAndStopWithTheirChildren) {
    Object& tool = world.createObject("Tool", scene);
    Object& dust = world.createObject("Dust", tool);
    Object& hidden = world.createObject("Hidden", tool);
    auto& main = particles(tool);
    auto& child = particles(dust);
    auto& inactive = particles(hidden);
    // Must come before play, which passes over children that are inactive at that moment.
    hidden.setActive(false);

    main.play();
    EXPECT_TRUE(main.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(inactive.isPlaying()) << "an inactive child is left alone";

    main.stop();
    EXPECT_FALSE(main.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // Stopping ends the playing state at once, but particles already emitted keep the system alive
    // for the rest of their lifetime.
    EXPECT_TRUE(child.isAlive()) << "particles already out run out";

    // The false argument keeps the call to this one system instead of including its children.
    child.play(false);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(main.isPlaying()) << "playing a child alone leaves its parent";
}

TEST_F(RenderData, ANonLoopingSystemEndsAfterItsCycleOnScaledTime) {
    auto& burst = particles(world.createObject("Burst", scene));
    burst.emission.looping = false;
    burst.emission.duration = 0.5f;
    burst.emission.startLifetime = 0.5f;
    burst.play();
    world.setTimeScale(0);
    // Eight frames would be two seconds, twice what the whole burst needs, if the time scale did
    // not hold it.
    world.frames(8);
    EXPECT_TRUE(burst.isPlaying()) << "frozen at time scale 0";
    world.setTimeScale(1);
    // Three frames make 0.75 s. Emission ended at 0.5 s, but the last particles live 0.5 s longer,
    // so the system still counts as playing. The fourth frame reaches 1.0 s and ends it.
    world.frames(3);
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_FALSE(burst.isEmitting());
    world.frames(1);
    EXPECT_FALSE(burst.isPlaying());
}

}  // namespace
