/*
 * Plays one music track and one effect at a time, on separate audio sources. A play call fetches
 * its source, picks a clip and only then changes the source, so an unset source or clip ends the
 * call with an error line and leaves the current sound alone. PlayMusic and PlayAudio also apply
 * the saved volume, while PlayEffectClip and PlayJingle go through playOnEffects, which does not
 * touch it. Stop, pause, resume and volume calls act directly on a source that is set.
 */
#include "ui/SoundHandler.hpp"

#include <string>

#include "core/SavedSettings.hpp"
#include "core/StaticVariables.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

void SoundHandler::start() {
    // Also when another handler is registered: its sources must not stop with the scene.
    world().dontDestroyOnLoad(object());
}

namespace {

// Both arguments go into one line: ("Coin", "sound") logs "SoundHandler: Coin has no clip; the
// sound is skipped".
void missingClip(const char* field, const char* skipped) {
    engine::log::error(std::string("SoundHandler: ") + field + " has no clip; the " + skipped +
                       " is skipped");
}

// Turns an unset source into a logged null, so callers only test the pointer. `skipped` completes
// the sentence: StopMusic without a MainSource logs that "the stop of the music is skipped".
engine::AudioSource* present(const engine::Ref<engine::AudioSource>& source, const char* field,
                             const char* skipped) {
    if (engine::AudioSource* found = source.get())
        return found;
    engine::log::error(std::string("SoundHandler: ") + field + " is not set; the " + skipped +
                       " is skipped");
    return nullptr;
}

}  // namespace

engine::AudioSource* SoundHandler::music(const char* skipped) const {
    return present(MainSource, "MainSource", skipped);
}

engine::AudioSource* SoundHandler::effects(const char* skipped) const {
    return present(ClipSource, "ClipSource", skipped);
}

void SoundHandler::PlayMusic(Music music) {
    // The parameter hides the method of the same name, so this-> is needed to reach it.
    engine::AudioSource* source = this->music("music");
    if (!source)
        return;
    // The int overload casts without a check, so `music` may hold a value that matches neither
    // track. The clip already on the source is then used.
    const bool known = music == Music::Gameplay || music == Music::MainMenu;
    const engine::AudioClip* clip = music == Music::Gameplay   ? Gameplay.get()
                                    : music == Music::MainMenu ? MainMusic.get()
                                                               : source->clip();
    // The name reported follows the same choice as the clip above; keep the two in step when a
    // track is added.
    if (!clip) {
        missingClip(music == Music::Gameplay   ? "Gameplay"
                    : music == Music::MainMenu ? "MainMusic"
                                               : "MainSource",
                    "music");
        return;
    }
    // For an unknown value the clip came from the source itself, so there is nothing to set.
    if (known)
        source->setClip(clip);
    source->setVolume(playableVolume(StaticVariables::Music()));
    source->play();
}

// Returns the field name with the clip so that PlayAudio can say which field is empty when the
// clip is null.
std::pair<const engine::AudioClip*, const char*> SoundHandler::clipOf(
    const engine::AudioSource& effects, Audio audio) const {
    // There is no default case: a number cast to Audio that matches none of these falls through to
    // the return below the switch.
    switch (audio) {
        case Audio::Button:
            return {ButtonClick.get(), "ButtonClick"};
        case Audio::Coin:
            return {Coin.get(), "Coin"};
        case Audio::Batch:
            return {Batch.get(), "Batch"};
        case Audio::Milk:
            return {Milk.get(), "Milk"};
        case Audio::Axe:
            return {Axe.get(), "Axe"};
    }
    return {effects.clip(), "ClipSource"};  // an unknown value replays what is there
}

void SoundHandler::PlayAudio(Audio audio, bool loop) {
    engine::AudioSource* source = effects("sound");
    if (!source)
        return;
    const auto [clip, field] = clipOf(*source, audio);
    if (!clip) {
        missingClip(field, "sound");
        return;
    }
    source->setClip(clip);
    // Written on every call, so a call with false also ends an earlier loop. The coin count-up
    // relies on this: it starts Coin with true and finishes by playing Coin with false.
    source->loop = loop;
    source->setVolume(playableVolume(StaticVariables::Sound()));
    source->play();
}

void SoundHandler::PlayEffectClip(const engine::AssetRef<engine::AudioClip>& clip,
                                  const char* field) {
    // False here means that the loop flag is left as it is, not that looping is turned off.
    playOnEffects(clip, field, false);
}

void SoundHandler::PlayJingle(const engine::AssetRef<engine::AudioClip>& clip, const char* field) {
    playOnEffects(clip, field, true);
}

void SoundHandler::playOnEffects(const engine::AssetRef<engine::AudioClip>& clip, const char* field,
                                 bool once) {
    engine::AudioSource* source = effects("sound");
    if (!source)
        return;
    // Checked before the source is touched, so a missing clip does not cut off the effect now
    // playing.
    if (!clip.get()) {
        missingClip(field, "sound");
        return;
    }
    source->setClip(clip.get());
    if (once)
        source->loop = false;
    source->play();
}

void SoundHandler::StopMusic() {
    if (engine::AudioSource* source = music("stop of the music"))
        source->stop();
}

void SoundHandler::PauseMusic() {
    if (engine::AudioSource* source = music("pause of the music"))
        source->pause();
}

// Sets neither clip nor volume, so a volume given by SetMusicVolume during the pause still holds,
// unlike with PlayMusic.
void SoundHandler::ResumeMusic() {
    if (engine::AudioSource* source = music("music"))
        source->play();
}

// No line here: a caller that finds no music playing starts some, and that says it.
bool SoundHandler::IsMusicPlaying() const {
    return MainSource.get() && MainSource.get()->isPlaying();
}

// Changes the source only and saves nothing: the next PlayMusic puts the saved volume back.
void SoundHandler::SetMusicVolume(float volume) {
    if (engine::AudioSource* source = music("volume change"))
        source->setVolume(volume);
}

// Lasts until the next PlayAudio, which applies the saved volume; PlayEffectClip and PlayJingle
// play at the value set here.
void SoundHandler::SetEffectsVolume(float volume) {
    if (engine::AudioSource* source = effects("volume change"))
        source->setVolume(volume);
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
    // PlayAudio is overloaded, so the cast is needed to pick the int form.
    t.op<static_cast<void (SoundHandler::*)(int)>(&SoundHandler::PlayAudio)>("PlayAudio");
}

static const engine::Registration<SoundHandler> registration("SoundHandler");
