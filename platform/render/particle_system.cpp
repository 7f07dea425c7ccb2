/*
 * Keeps the play state of a particle effect as a flag and two timestamps, and derives everything
 * else from the clock when asked. Playing and stopping fan out through forSelfAndChildren to each
 * system's playOwn or stopOwn.
 */
#include "platform/render/particle_system.hpp"

#include <vector>

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace engine {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("emission", &ParticleSystem::emission)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .op<&ParticleSystem::playWithChildren>("Play")
        .op<&ParticleSystem::stopWithChildren>("Stop");
}
static const Registration<ParticleSystem> registration("ParticleSystem");
static const Registration<ParticleEmission> emissionRegistration("ParticleEmission", [](auto& t) {
    t.field("duration", &ParticleEmission::duration)
        .field("looping", &ParticleEmission::looping)
        .field("startLifetime", &ParticleEmission::startLifetime)
        .field("startSpeed", &ParticleEmission::startSpeed)
        .field("startSize", &ParticleEmission::startSize)
        .field("startColor", &ParticleEmission::startColor)
        .field("rateOverTime", &ParticleEmission::rateOverTime)
        .field("maxParticles", &ParticleEmission::maxParticles);
});

// A detached system has no world to ask, so its time reads as 0.
double ParticleSystem::now() const {
    return isAttached() ? world().time().time : 0.0;
}

template <class Fn>
void ParticleSystem::forSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren || !isAttached()) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> systems;
    object().getComponentsInChildren(systems);
    // This one first even on an inactive object, where getComponentsInChildren finds nothing.
    fn(*this);
    // On an active object the search returns this system as well; skipping it keeps fn from
    // running on it twice.
    for (ParticleSystem* system : systems)
        if (system != this)
            fn(*system);
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.playOwn(); });
}

void ParticleSystem::stop(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.stopOwn(); });
}

void ParticleSystem::playOwn() {
    // Tests isPlaying() rather than playing_, because the flag stays true after a one-shot effect
    // has run out, and such an effect must be able to start again.
    if (isPlaying())
        return;
    playing_ = true;
    startedAt_ = now();
}

void ParticleSystem::stopOwn() {
    if (!isPlaying()) {
        // The effect had already run out or been stopped. Leaving stoppedAt_ alone keeps isAlive()
        // from reporting particles again for another startLifetime.
        playing_ = false;
        return;
    }
    playing_ = false;
    stoppedAt_ = now();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && (emission.looping || now() < startedAt_ + emission.duration);
}

bool ParticleSystem::isPlaying() const {
    // A one-shot effect outlasts its emission by one particle lifetime: started at 10 with
    // duration 5 and startLifetime 5, it emits until 15 and plays until 20.
    return playing_ &&
           (emission.looping || now() < startedAt_ + emission.duration + emission.startLifetime);
}

bool ParticleSystem::isAlive() const {
    return isPlaying() || now() < stoppedAt_ + emission.startLifetime;
}

void ParticleSystem::onEnable() {
    if (playOnAwake)
        play(false);
}

void ParticleSystem::onDisable() {
    // An inactive effect shows nothing, not even particles on their way out.
    playing_ = false;
    // So far in the past that adding startLifetime never reaches the current time, so isAlive()
    // turns false at once.
    stoppedAt_ = -1e300;
}

}  // namespace engine
