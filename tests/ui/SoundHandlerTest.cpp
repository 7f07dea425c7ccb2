/*
 * Checks which clip, source, volume and loop flag a sound request ends up with, that the sound
 * manager and its music outlive a scene change, and what happens when a reference is empty. Music
 * and effects play on separate sources, each with its own saved volume that is read when a sound
 * starts. The tests call the rig's handler directly or through a bound action carrying a plain
 * number, then read the state of the two sources and the error log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiFixture.hpp"
#include "core/StaticVariables.hpp"

namespace ui_test {
namespace {

struct SoundScreen : ScreenFixture {
    SoundRig rig{object("Sound")};
};

// A bound action passes a bare integer, so a case can send a number that matches no track or
// effect, which a typed call would not normally do.
void bound(SoundRig& rig, const char* operation, int value) {
    bindAction(rig.handler, operation, intArgument(value)).invoke();
}

TEST(SoundHandler, EverySoundStartsItsClipAtTheSavedVolume) {
    struct Case {
        const char* what;
        std::optional<float> music, sound;  // the saved settings; left out they read as 1
        std::function<void(SoundRig&)> play;
        bool onMusicSource;
        // A pointer to member, because the table is built before any rig exists. It names the
        // clip, and the real address is taken later from the rig of the case being run.
        engine::AudioClip SoundRig::*clip;
        float volume;
        bool loop;
    };
    const Case cases[] = {
        {"gameplay track",
         0.25f,
         {},
         [](SoundRig& r) { r.handler.PlayMusic(Music::Gameplay); },
         true,
         &SoundRig::gameplay,
         0.25f,
         false},
        {"menu track, nothing saved",
         {},
         {},
         [](SoundRig& r) { r.handler.PlayMusic(Music::MainMenu); },
         true,
         &SoundRig::mainMusic,
         1,
         false},
        {"track bound as a number", 0.4f, 0.9f, [](SoundRig& r) { bound(r, "PlayMusic", 2); }, true,
         &SoundRig::gameplay, 0.4f, false},
        {"unknown track number replays the clip on the source",
         0.5f,
         {},
         [](SoundRig& r) {
             // Puts the main music on the source first. The number 7 then selects no track, so
             // that clip stays where it is and is started again.
             r.handler.PlayMusic(Music::MainMenu);
             bound(r, "PlayMusic", 7);
         },
         true,
         &SoundRig::mainMusic,
         0.5f,
         false},
        {"looped coin", 0.1f, 0.5f, [](SoundRig& r) { r.handler.PlayAudio(Audio::Coin, true); },
         false, &SoundRig::coin, 0.5f, true},
        {"effect bound as a number never loops",
         {},
         0.75f,
         [](SoundRig& r) {
             // Started looping on purpose: the bound call that follows must both change the clip
             // to Batch and clear the loop flag.
             r.handler.PlayAudio(Audio::Milk, true);
             bound(r, "PlayAudio", 3);
         },
         false,
         &SoundRig::batch,
         0.75f,
         false},
        {"unknown effect number replays the clip on the source",
         {},
         0.3f,
         [](SoundRig& r) {
             // The number 0 selects no effect, so the Axe clip remains on the source, but the loop
             // set here is still switched off.
             r.handler.PlayAudio(Audio::Axe, true);
             bound(r, "PlayAudio", 0);
         },
         false,
         &SoundRig::axe,
         0.3f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case. The case with nothing saved comes right after one that saved
        // 0.25, so it depends on the screen starting with empty settings.
        SoundScreen screen;
        // An absent value is left unsaved and not written as 1, so that the handler's own default
        // is what gets tested.
        if (c.music)
            StaticVariables::Music(*c.music);
        if (c.sound)
            StaticVariables::Sound(*c.sound);
        screen.load();
        c.play(screen.rig);
        const engine::AudioSource& source = c.onMusicSource ? screen.rig.music : screen.rig.effects;
        // Compares addresses, so it must be the rig's own clip object on the source and not just
        // one like it.
        EXPECT_EQ(source.clip(), &(screen.rig.*c.clip));
        EXPECT_TRUE(source.isPlaying());
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
        EXPECT_EQ(source.loop, c.loop);
        EXPECT_TRUE(screen.log.errors.empty());
    }
}

TEST(SoundHandler, ASettingChangedMeanwhileIsReadAgainByTheNextSound) {
    SoundScreen screen;
    StaticVariables::Music(0.2f);
    screen.load();
    screen.rig.handler.PlayMusic(Music::MainMenu);
    screen.rig.music.setVolume(0.9f);  // the settings slider sets the source directly
    StaticVariables::Music(0.6f);
    screen.rig.handler.PlayMusic(Music::Gameplay);
    // The three volumes all differ, so 0.6 can come neither from the first read (0.2) nor from the
    // slider (0.9), only from a fresh read of the setting.
    EXPECT_FLOAT_EQ(screen.rig.music.volume(), 0.6f);
}

TEST(SoundHandler, OutlivesTheSceneAndKeepsTheMusicGoing) {
    SoundScreen screen;
    engine::Object& spareObject = screen.object("SpareSound");
    // Added after the rig's handler, so that it wakes second and finds the instance already taken.
    SoundHandler& spare = spareObject.addComponent<SoundHandler>();
    screen.load();
    EXPECT_EQ(SoundHandler::Instance(), &screen.rig.handler) << "the first to wake registers";
    screen.rig.handler.PlayMusic(Music::MainMenu);
    screen.frames(4);
    // Four quarter-second frames have played about one second. A track restarted by the scene
    // change would be near 0.25 s after the single frame below, and so fail the comparison.
    const double playedBefore = screen.rig.music.time();

    screen.scenes.loadScene("MainMenu");
    screen.frames(1);
    ASSERT_EQ(screen.activeSceneName(), "MainMenu");
    EXPECT_EQ(screen.world.findScene("Gameplay"), nullptr);
    EXPECT_EQ(SoundHandler::Instance(), &screen.rig.handler);
    EXPECT_TRUE(screen.rig.music.isPlaying());
    EXPECT_GT(screen.rig.music.time(), playedBefore) << "the track was not restarted";
    EXPECT_EQ(spareObject.scene(), &screen.world.persistentScene())
        << "an unregistered handler survives as well";
    EXPECT_NE(SoundHandler::Instance(), &spare);
}

// Every operation on a sound manager that lacks a source or a clip skips its sound with one
// error line naming the field, and throws nothing at its caller.
TEST(SoundHandler, AMissingSourceOrClipSkipsTheSoundWithOneLineNamingTheField) {
    using Operation = std::function<void(SoundHandler&)>;
    // One row for each operation, with the fields it depends on. A null clipField marks an
    // operation that works on a source alone.
    const struct {
        const char* name;
        Operation operation;
        const char* missingSource;  // the source it needs
        const char* clipField;      // the clip it needs, or null
    } operations[] = {
        {"PlayMusic", [](SoundHandler& h) { h.PlayMusic(Music::Gameplay); }, "MainSource",
         "Gameplay"},
        {"PlayAudio", [](SoundHandler& h) { h.PlayAudio(Audio::Coin, true); }, "ClipSource",
         "Coin"},
        {"PlayEffectClip", [](SoundHandler& h) { h.PlayEffectClip(h.LevelFail, "LevelFail"); },
         "ClipSource", "LevelFail"},
        {"StopMusic", [](SoundHandler& h) { h.StopMusic(); }, "MainSource", nullptr},
        {"PauseMusic", [](SoundHandler& h) { h.PauseMusic(); }, "MainSource", nullptr},
        {"ResumeMusic", [](SoundHandler& h) { h.ResumeMusic(); }, "MainSource", nullptr},
        {"SetMusicVolume", [](SoundHandler& h) { h.SetMusicVolume(0.5f); }, "MainSource", nullptr},
        {"SetEffectsVolume", [](SoundHandler& h) { h.SetEffectsVolume(0.5f); }, "ClipSource",
         nullptr},
    };
    for (const auto& op : operations) {
        for (bool clipMissing : {false, true}) {
            // An operation without a clip has no second variant, so the eight rows give eleven
            // runs: eight without a source and three without a clip.
            if (clipMissing && !op.clipField)
                continue;
            SCOPED_TRACE(std::string(op.name) + (clipMissing ? " without its clip" : ""));
            SoundScreen screen;
            SoundRig& rig = screen.rig;
            // All three clips, or else both sources, are emptied together. The operation must
            // still complain only about the one it needs: PlayMusic names Gameplay and says
            // nothing of Coin.
            if (clipMissing) {
                rig.handler.Gameplay = nullptr;
                rig.handler.Coin = nullptr;
                rig.handler.LevelFail = nullptr;
            } else {
                rig.handler.MainSource = {};
                rig.handler.ClipSource = {};
            }
            // Drops whatever the setup has logged, so the count below belongs to the operation
            // alone.
            screen.log.errors.clear();
            EXPECT_NO_THROW(op.operation(rig.handler));
            ASSERT_EQ(screen.log.errors.size(), 1u);
            const char* field = clipMissing ? op.clipField : op.missingSource;
            // The space after the field name makes the match end there, so a longer name that
            // merely begins the same way does not pass.
            EXPECT_NE(screen.log.errors[0].find(std::string("SoundHandler: ") + field + " "),
                      std::string::npos)
                << screen.log.errors[0];
            EXPECT_FALSE(rig.music.isPlaying());
            EXPECT_FALSE(rig.effects.isPlaying());
        }
    }
    // IsMusicPlaying is kept out of the table because it returns an answer: with no source to ask,
    // that answer is false.
    SoundScreen screen;
    screen.rig.handler.MainSource = {};
    EXPECT_FALSE(screen.rig.handler.IsMusicPlaying());
}

}  // namespace
}  // namespace ui_test
