#pragma once
#include <utility>

#include "core/Audio.hpp"
#include "core/Music.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Music and sound effects on two sources, one of each. It lives for the whole run, so the menu
// music plays on while the menu screens load one another. Every sound it starts reads the saved
// volume again; other screens set the sources' volumes directly when the settings change.
class SoundHandler : public engine::ComponentOf<SoundHandler>,
                     public engine::Singleton<SoundHandler> {
public:
    const char* typeName() const override { return "SoundHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    engine::AssetRef<engine::AudioClip> MainMusic;
    engine::AssetRef<engine::AudioClip> Gameplay;
    engine::AssetRef<engine::AudioClip> ButtonClick;
    engine::AssetRef<engine::AudioClip> Coin;
    engine::AssetRef<engine::AudioClip> Batch;
    engine::AssetRef<engine::AudioClip> Milk;
    engine::AssetRef<engine::AudioClip> Axe;
    engine::AssetRef<engine::AudioClip> LevelComplete;
    engine::AssetRef<engine::AudioClip> LevelFail;
    engine::Ref<engine::AudioSource> MainSource;
    engine::Ref<engine::AudioSource> ClipSource;

    // Starts the track from its beginning at the saved music volume. A value that names no
    // track plays the clip already on the music source again.
    void PlayMusic(Music music);
    // Starts the effect at the saved sound volume, cutting off the one playing. A value that
    // names no effect plays the clip already on the effect source again.
    void PlayAudio(Audio audio, bool loop);
    // The forms that action lists bind: the track or effect as a number, effects not looped.
    void PlayMusic(int music) { PlayMusic(static_cast<Music>(music)); }
    void PlayAudio(int audio) { PlayAudio(static_cast<Audio>(audio), false); }

    // What the rest of the game does with the two sources. Sound is never needed for progress:
    // a source or clip that is not set skips the sound with one error line naming the field,
    // and the caller goes on.
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();  // where PauseMusic left it
    bool IsMusicPlaying() const;
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    // Plays `clip` (the handler's field called `field`) on the effects source, which keeps the
    // loop flag and volume of the last effect played on it.
    void PlayEffectClip(const engine::AssetRef<engine::AudioClip>& clip, const char* field);
    // The same for a level's closing jingle, played once: left looping by the effect before it
    // (the milking's loop) it would go round over the results panel until the next effect.
    void PlayJingle(const engine::AssetRef<engine::AudioClip>& clip, const char* field);

    static void describe(engine::TypeBuilder<SoundHandler>& t);

private:
    // `clip` onto the effects source and played; `once` also takes any loop flag off it.
    void playOnEffects(const engine::AssetRef<engine::AudioClip>& clip, const char* field,
                       bool once);
    // The clip of `audio` and the name of its field; a value naming no effect gives the clip
    // already on the effects source.
    std::pair<const engine::AudioClip*, const char*> clipOf(const engine::AudioSource& effects,
                                                            Audio audio) const;
    // The source, or null after the error line saying what is skipped.
    engine::AudioSource* music(const char* skipped) const;
    engine::AudioSource* effects(const char* skipped) const;
};
