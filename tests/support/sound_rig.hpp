#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/object.hpp"
#include "ui/SoundHandler.hpp"

namespace testing_support {

// The sound manager with a clip of its own in every slot, so a test can tell which one plays.
struct SoundRig {
    explicit SoundRig(engine::Object& object)
        : handler(object.addComponent<SoundHandler>()),
          music(object.addComponent<engine::AudioSource>()),
          effects(object.addComponent<engine::AudioSource>()) {
        handler.MainSource = music;
        handler.ClipSource = effects;
        handler.MainMusic = &mainMusic;
        handler.Gameplay = &gameplay;
        handler.ButtonClick = &button;
        handler.Coin = &coin;
        handler.Batch = &batch;
        handler.Milk = &milk;
        handler.Axe = &axe;
        handler.LevelComplete = &complete;
        handler.LevelFail = &fail;
    }

    // The coin sound is on: once, not looped, since the effects were last stopped (the last coin
    // of a count-up), or looping (a count-up under way).
    bool coinPlayedOnce() const { return coinPlaying() && !effects.loop; }
    bool coinLooping() const { return coinPlaying() && effects.loop; }

    engine::AudioClip mainMusic{60}, gameplay{60}, button{1}, coin{1}, batch{1}, milk{1}, axe{1},
        complete{5}, fail{5};
    SoundHandler& handler;
    engine::AudioSource& music;
    engine::AudioSource& effects;

private:
    bool coinPlaying() const { return effects.isPlaying() && effects.clip() == &coin; }
};

}  // namespace testing_support
