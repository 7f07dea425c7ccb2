#include "ui/SoundHandler.hpp"

#include "core/StaticVariables.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"

void SoundHandler::start() {
    // Also when another handler is registered: its sources must not stop with the scene.
    world().dontDestroyOnLoad(object());
}

void SoundHandler::PlayMusic(Music music) {
    if (music == Music::Gameplay)
        MainSource->setClip(Gameplay.get());
    else if (music == Music::MainMenu)
        MainSource->setClip(MainMusic.get());
    MainSource->setVolume(StaticVariables::Music());
    MainSource->play();
}

const engine::AudioClip* SoundHandler::clipOf(Audio audio) const {
    switch (audio) {
        case Audio::Button:
            return ButtonClick.get();
        case Audio::Coin:
            return Coin.get();
        case Audio::Batch:
            return Batch.get();
        case Audio::Milk:
            return Milk.get();
        case Audio::Axe:
            return Axe.get();
    }
    return ClipSource->clip();  // an unknown value replays what is there
}

void SoundHandler::PlayAudio(Audio audio, bool loop) {
    ClipSource->setClip(clipOf(audio));
    ClipSource->loop = loop;
    ClipSource->setVolume(StaticVariables::Sound());
    ClipSource->play();
}

void SoundHandler::describe(engine::TypeBuilder<SoundHandler>& t) {
    t.field("MainMusic", &SoundHandler::MainMusic);
    t.field("Gameplay", &SoundHandler::Gameplay);
    t.field("ButtonClick", &SoundHandler::ButtonClick);
    t.field("Coin", &SoundHandler::Coin);
    t.field("Batch", &SoundHandler::Batch);
    t.field("Milk", &SoundHandler::Milk);
    t.field("Axe", &SoundHandler::Axe);
    t.field("LevelComplete", &SoundHandler::LevelComplete);
    t.field("LevelFail", &SoundHandler::LevelFail);
    t.field("MainSource", &SoundHandler::MainSource);
    t.field("ClipSource", &SoundHandler::ClipSource);
    // Action lists pass the track or the effect as a number.
    t.op<static_cast<void (SoundHandler::*)(int)>(&SoundHandler::PlayMusic)>("PlayMusic");
    t.op<static_cast<void (SoundHandler::*)(int)>(&SoundHandler::PlayAudio)>("PlayAudio");
}

static const engine::Registration<SoundHandler> registration("SoundHandler");
