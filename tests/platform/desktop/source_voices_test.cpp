#include "platform/desktop/source_voices.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/world.hpp"

namespace {

// Sources in a world on a virtual clock of 0.1 s frames, their voices in a mixer that the test
// runs by hand. The clip's samples are all 0.5, so any output means "it is playing".
class Voices : public ::testing::Test {
protected:
    static constexpr std::size_t kRate = 100;  // mixer frames per second, to keep it small

    engine::World world{std::make_unique<engine::VirtualClock>(0.1)};
    engine::Scene& scene = world.createScene("Sound");
    engine::AudioClip clip{1.0};
    engine::PcmClip samples{std::vector<float>(kRate * 2, 0.5f)};
    engine::Mixer mixer;
    engine::SourceVoices voices{mixer, [this](const engine::AudioClip&) { return &samples; }};
    std::vector<engine::AudioSource*> live;

    Voices() { world.activateScene(scene); }

    engine::AudioSource& source(const char* name) {
        auto& s = world.createObject(name, scene).addComponent<engine::AudioSource>();
        s.setClip(&clip);
        return s;
    }
    // One frame of the game, then the sound card plays what the frame asked for.
    void frame() {
        world.runFrame();
        live.clear();
        world.audio().forEachSource([&](engine::AudioSource& s) { live.push_back(&s); });
        voices.sync(live);
        std::vector<float> out(kRate / 10 * 2);
        mixer.mix(out.data(), kRate / 10);
    }
};

TEST_F(Voices, APlayingSourceIsHeardAndStopsWhenStopped) {
    engine::AudioSource& effect = source("Effect");
    effect.play();
    frame();
    EXPECT_TRUE(mixer.isPlaying(0));
    effect.stop();
    frame();
    EXPECT_FALSE(mixer.isPlaying(0));
}

TEST_F(Voices, PauseHoldsThePlaceAndPlayGoesOnFromIt) {
    engine::AudioSource& music = source("Music");
    music.play();
    frame();
    frame();
    const std::size_t before = mixer.position(0);
    music.pause();
    frame();
    EXPECT_FALSE(mixer.isPlaying(0));
    EXPECT_EQ(mixer.position(0), before);
    music.play();
    frame();
    EXPECT_TRUE(mixer.isPlaying(0));
    EXPECT_GT(mixer.position(0), before);
}

TEST_F(Voices, PlayingAPlayingSourceAgainStartsItOver) {
    engine::AudioSource& effect = source("Effect");
    effect.play();
    for (int i = 0; i < 4; ++i)
        frame();
    const std::size_t late = mixer.position(0);
    effect.play();
    frame();
    EXPECT_LT(mixer.position(0), late);
}

TEST_F(Voices, SourcesThatStoppedOrWentAwayGiveTheirVoiceBack) {
    // More sources, one after another, than the mixer has voices.
    for (std::size_t i = 0; i < engine::Mixer::kVoices * 2; ++i) {
        engine::AudioSource& s = source("One Shot");
        s.play();
        frame();
        ASSERT_TRUE(mixer.isPlaying(0) || mixer.isPlaying(1)) << "source " << i;
        if (i % 2)
            s.stop();
        else
            s.object().setActive(false);
        frame();
    }
    for (std::size_t v = 0; v < engine::Mixer::kVoices; ++v)
        EXPECT_FALSE(mixer.isPlaying(v));
}

TEST_F(Voices, AClipThatCannotBeDecodedStaysSilent) {
    engine::SourceVoices deaf{mixer, [](const engine::AudioClip&) { return nullptr; }};
    engine::AudioSource& effect = source("Effect");
    effect.play();
    world.runFrame();
    deaf.sync({&effect});
    EXPECT_FALSE(mixer.isPlaying(0));
}

}  // namespace
