#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

// How a particle system emits; drawn by the backend, kept here as data.
struct ParticleEmission {
    float duration = 5;       // seconds of one cycle
    bool looping = true;      // cycles until stopped
    float startLifetime = 5;  // seconds each particle lives
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float rateOverTime = 10;  // particles per second while emitting
    int maxParticles = 1000;
};

// A particle effect. Its play state follows scaled game time, so it freezes at time scale 0.
// Playing and stopping reach the particle systems of the active descendants too, unless asked
// otherwise. Stopping ends the emission at once; particles already emitted run out (isAlive).
class ParticleSystem final : public ComponentOf<ParticleSystem> {
public:
    static void describe(TypeBuilder<ParticleSystem>& t);
    const char* typeName() const override { return "ParticleSystem"; }

    // Starts a new cycle; a system that is already playing goes on undisturbed.
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    void playWithChildren() { play(true); }
    void stopWithChildren() { stop(true); }
    // Playing and not yet past its cycle (a looping system plays until stopped).
    bool isPlaying() const;
    bool isEmitting() const;
    // Playing, or particles emitted before a stop are still alive.
    bool isAlive() const;

    ParticleEmission emission;
    bool playOnAwake = true;  // plays each time it is enabled

    void onEnable() override;
    void onDisable() override;

private:
    void playOwn();
    void stopOwn();
    template <class Fn>
    void forSelfAndChildren(bool withChildren, Fn&& fn);
    double now() const;

    bool playing_ = false;
    double startedAt_ = 0;
    double stoppedAt_ = -1e300;
};

}  // namespace engine
