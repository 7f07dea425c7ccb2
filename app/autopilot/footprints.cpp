#include "app/autopilot/footprints.hpp"

#include <cmath>
#include <cstddef>

#include "activities/FootstepsManager.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene.hpp"
#include "platform/world.hpp"

namespace farm::autopilot {
namespace {

// Trails are authored: listed again only this often, in seconds of play.
constexpr double kSurveySeconds = 5;
// How far ahead along the trail the walker aims, in prints: enough to walk smoothly, few
// enough to keep to the trail's bends.
constexpr std::size_t kLookAhead = 2;
// Close enough to the last print: the trail has been walked.
constexpr float kEndReach = 0.9f;

float groundDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

void collect(engine::Object& object, std::vector<engine::Ref<FootstepsManager>>& out) {
    if (auto* trail = object.getComponent<FootstepsManager>())
        out.emplace_back(trail);
    for (engine::Object* child : object.children())
        collect(*child, out);
}

void collectPrints(const engine::Object& object, std::vector<engine::Vec3>& out) {
    for (const engine::Object* child : object.children()) {
        if (!child->activeInHierarchy())
            continue;
        if (const auto* sprite = child->getComponent<engine::SpriteRenderer>();
            sprite && sprite->isVisible())
            out.push_back(child->transform().position());
        collectPrints(*child, out);
    }
}

}  // namespace

void Footprints::survey(engine::World& world) {
    trails_.clear();
    for (const auto& scene : world.scenes())
        if (scene->isLoaded())
            for (engine::Object* root : scene->roots())
                collect(*root, trails_);
    surveyed_ = true;
    surveyedAt_ = world.time().realTime;
}

void Footprints::look(engine::World& world) {
    if (!surveyed_ || world.time().realTime - surveyedAt_ >= kSurveySeconds)
        survey(world);
    prints_.clear();
    for (const auto& ref : trails_)
        if (const FootstepsManager* trail = ref.get(); trail && trail->isActiveAndEnabled()) {
            collectPrints(trail->object(), prints_);
            if (!prints_.empty())
                return;
        }
}

bool Footprints::nextStep(engine::Vec3 at, engine::Vec3& to) const {
    if (prints_.empty() || groundDistance(at, prints_.back()) <= kEndReach)
        return false;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < prints_.size(); ++i)
        if (groundDistance(at, prints_[i]) < groundDistance(at, prints_[nearest]))
            nearest = i;
    to = prints_[std::min(nearest + kLookAhead, prints_.size() - 1)];
    return true;
}

}  // namespace farm::autopilot
