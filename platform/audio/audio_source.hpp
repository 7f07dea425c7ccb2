#pragma once
#include "platform/app/live_list.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/component.hpp"
#include "platform/content/asset.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

// Plays one clip at a time. Sound runs on real time: the global time scale neither slows nor
// stops it. The play position is read off the world's real clock (nothing to advance per
// frame), so headless a clip that does not loop stops playing once its length has passed, and
// a looping one wraps. The desktop backend mixes what the sources report.
class AudioSource final : public ComponentOf<AudioSource> {
public:
    static void describe(TypeBuilder<AudioSource>& t);
    const char* typeName() const override { return "AudioSource"; }

    const AudioClip* clip() const { return clip_.get(); }
    // Changing the clip stops what was playing.
    void setClip(const AudioClip* clip);

    // Resumes a paused source where it stopped; otherwise starts the clip from its beginning,
    // also when it was already playing. Without a clip it does nothing.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip; 0 when stopped.
    double time() const;

    bool loop = false;
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1; not a number is 0
    bool playOnAwake = false;      // plays each time it is enabled

    void onEnable() override;
    void onDisable() override;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };
    double now() const;
    double elapsed() const { return now() - startedAt_; }

    AssetRef<AudioClip> clip_;
    float volume_ = 1;
    State state_ = State::Stopped;
    double startedAt_ = 0;  // real time at which the clip's position was 0
    double pausedAt_ = 0;   // position when paused
    LiveList<AudioSource>::Slot slot_;
};

}  // namespace engine
