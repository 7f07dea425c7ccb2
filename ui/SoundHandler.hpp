#pragma once
#include "core/Audio.hpp"
#include "core/Music.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Music and sound effects on two sources. Its owner fills in persistence across scenes and the
// integer forms used by action lists; here is what the level flow plays.
class SoundHandler : public engine::ComponentOf<SoundHandler>,
                     public engine::Singleton<SoundHandler> {
public:
    const char* typeName() const override { return "SoundHandler"; }
    void awake() override { registerInstance(*this); }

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

    // Starts the track from its beginning at the saved music volume.
    void PlayMusic(Music music);
    // Starts the effect at the saved sound volume, cutting off the one playing.
    void PlayAudio(Audio audio, bool loop);

    static void describe(engine::TypeBuilder<SoundHandler>& t);

private:
    const engine::AudioClip* clipOf(Audio audio) const;
};
