#include "app/autopilot/bot.hpp"

#include <algorithm>
#include <cmath>

#include "app/autopilot/front_door.hpp"
#include "app/autopilot/level_report.hpp"
#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"
#include "platform/world.hpp"

namespace farm::autopilot {
namespace {

// The bot looks and acts this often, in seconds of play; a tap lasts one such look.
constexpr double kLookSeconds = 0.1;
// Nothing on screen has moved on for this long: the bot gives up.
constexpr double kStuckSeconds = 120;
// No level takes this long, whatever moves on screen meanwhile.
constexpr double kLongestLevelSeconds = 30 * 60;
// How long a new button is looked at before it is pressed.
constexpr double kReactionSeconds = 0.3;
// A button still there this long after a press is pressed again, up to this many times while
// nothing moves on.
constexpr double kRetapSeconds = 2;
constexpr int kMostTapsInVain = 3;
// The gap between two presses of a button that wants many (the axe's HIT).
constexpr double kRepeatSeconds = 0.2;
// A lost level is looked at this long before it is played again.
constexpr double kReplaySeconds = 1;
// After this long with nothing moving on, buttons the bot cannot read are tried once each.
constexpr double kTryUnknownAfter = 10;
// After this long, the player drives about to see whether something happens.
constexpr double kWanderAfter = 8;
constexpr float kWanderReach = 25;
constexpr double kWanderSeconds = 15;
// After this long, every patch is driven over once more, worked or not.
constexpr double kRetryAfter = 20;
// A level lost this many times in a row is not going to be won.
constexpr int kMostFailures = 3;
// Close enough to a marker, and how long to wait there for it to react.
constexpr float kMarkerReach = 2;
constexpr double kMarkerPatience = 5;
// A corner of the route line this close is passed: the next one is headed for.
constexpr float kCornerReach = 3;

std::uint64_t mixIn(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001b3ull;
}

std::uint64_t idOf(engine::Handle handle) {
    return (std::uint64_t{handle.generation} << 32) | handle.index;
}

float groundDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The scene being played: the last loaded one with objects, outside the one that survives
// scene changes.
const engine::Object* playedSceneRoot(engine::World& world) {
    const engine::Object* root = nullptr;
    for (const auto& scene : world.scenes())
        if (scene->isLoaded() && scene.get() != &world.persistentScene() && !scene->roots().empty())
            root = scene->roots().front();
    return root;
}

}  // namespace

Bot::Bot(engine::World& world, BotSettings settings, std::FILE* out)
    : world_(world), settings_(settings), out_(out), hands_(world.ui()), random_(settings.seed) {}

Bot::~Bot() {
    hands_.letGo();
}

BotState Bot::beforeFrame() {
    if (state_ != BotState::Playing)
        return state_;
    const double now = world_.time().realTime;
    if (settings_.watchOnly) {
        watch(now);
        return state_;
    }
    noticeScene(now);
    if (now + 1e-9 >= nextLook_) {
        nextLook_ = now + kLookSeconds;
        think(now);
    }
    hands_.keepUp();
    return state_;
}

// Every frame, so that a level's time starts with the frame its scene came in.
void Bot::noticeScene(double now) {
    const engine::Object* root = playedSceneRoot(world_);
    if (!root || sceneMark_.get() == root)
        return;
    sceneMark_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(root));
    scene_ = root->scene() ? root->scene()->name() : std::string();
    menuSeen_ = menuSeen_ || scene_ == "MainMenu";
    shopRound_.sceneChanged(scene_, now);
    levelStartedAt_ = now;
    reported_ = false;
    eyes_.forget();
    field_.forget();
    footprints_.forget();
    driver_.reset();
    route_.forget();
    hands_.letGo();
    buttons_.clear();
    homeKnown_ = false;
    retried_ = false;
    markerTried_ = {};
    nearMarkerSince_ = -1;
    wandering_ = false;
    watch_.restart(now);
    nextLook_ = now;
}

// The same looks at the same moments as in play (a scene's first frame, then ten a second), so a
// completion is seen, and its line printed, on the frame the playing bot saw it.
void Bot::watch(double now) {
    const engine::Object* root = playedSceneRoot(world_);
    if (root && sceneMark_.get() != root) {
        sceneMark_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(root));
        scene_ = root->scene() ? root->scene()->name() : std::string();
        levelStartedAt_ = now;
        reported_ = false;
        nextLook_ = now;
    }
    if (now + 1e-9 < nextLook_)
        return;
    nextLook_ = now + kLookSeconds;
    eyes_.look(world_, sight_);
    if (reported_ || FrontDoor::isFrontDoor(scene_) || !completionShown())
        return;
    reported_ = true;
    ++finished_;
    print(LevelReport::read().line(now - levelStartedAt_));
}

void Bot::think(double now) {
    hands_.endTap();
    if (adCloser_.sitThrough(world_, hands_, now))
        return;
    eyes_.look(world_, sight_);
    footprints_.look(world_);
    field_.observe(sight_.patches, sight_.body.hasTool ? &sight_.body.tool : nullptr, now);
    if (watch_.observe(signature(), now)) {
        // Something moved on: whatever was tried in vain may work now.
        retried_ = false;
        markerTried_ = {};
        for (ButtonSeen& seen : buttons_)
            seen.taps = 0;
    }
    if (watch_.quietFor(now) >= kStuckSeconds)
        return giveUp(waitingFor());
    if (now - levelStartedAt_ >= kLongestLevelSeconds)
        return giveUp("the level to end: it has been played for 30 minutes");
    trackButtons(now);
    if (FrontDoor::isFrontDoor(scene_))
        return throughTheFrontDoor(now);
    if (completionShown())
        return onCompletion(now);
    pressButtons(now);
    if (state_ != BotState::Playing)
        return;
    hands_.hold(sight_.holds.empty() ? nullptr : &sight_.holds.front());
    moveBody(now);
}

// Everything on screen that tells of the level moving on, folded into one number. Where the
// player stands is not part of it: driving about is not progress.
std::uint64_t Bot::signature() const {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const SeenButton& button : sight_.buttons)
        hash = mixIn(mixIn(hash, idOf(button.widget.object.handle())),
                     static_cast<std::uint64_t>(button.kind));
    for (const SeenWidget& hold : sight_.holds)
        hash = mixIn(hash, idOf(hold.object.handle()));
    hash = mixIn(hash, sight_.rewardShown ? 1 : 2);
    hash = mixIn(hash, sight_.progressTexts);
    hash = mixIn(hash, static_cast<std::uint64_t>(field_.worked()));
    hash = mixIn(hash, static_cast<std::uint64_t>(field_.changes()));
    hash = mixIn(hash, sight_.patches.size());
    hash = mixIn(hash, sight_.controls.pedalsInPlay ? 3 : 4);
    hash = mixIn(hash, static_cast<std::uint64_t>(sight_.body.kind));
    hash = mixIn(hash, idOf(sight_.body.vehicle.handle()) ^ idOf(sight_.body.walker.handle()));
    if (sight_.markerShown) {
        hash = mixIn(hash, idOf(sight_.markerId));
        hash = mixIn(hash, static_cast<std::uint64_t>(std::lround(sight_.marker.x * 2)));
        hash = mixIn(hash, static_cast<std::uint64_t>(std::lround(sight_.marker.z * 2)));
    }
    return hash;
}

void Bot::trackButtons(double now) {
    auto shown = [&](const ButtonSeen& entry) {
        return std::any_of(sight_.buttons.begin(), sight_.buttons.end(), [&](const SeenButton& b) {
            return b.widget.object.handle() == entry.id;
        });
    };
    buttons_.erase(std::remove_if(buttons_.begin(), buttons_.end(),
                                  [&](const ButtonSeen& entry) { return !shown(entry); }),
                   buttons_.end());
    for (const SeenButton& button : sight_.buttons) {
        const engine::Handle id = button.widget.object.handle();
        const bool known = std::any_of(buttons_.begin(), buttons_.end(),
                                       [&](const ButtonSeen& entry) { return entry.id == id; });
        if (!known)
            buttons_.push_back({id, now});
    }
}

Bot::ButtonSeen& Bot::seenEntry(const SeenButton& button) {
    const engine::Handle id = button.widget.object.handle();
    for (ButtonSeen& entry : buttons_)
        if (entry.id == id)
            return entry;
    buttons_.push_back({id, world_.time().realTime});
    return buttons_.back();
}

// The complete panel: the reward is on screen with the button that goes on.
bool Bot::completionShown() const {
    return sight_.rewardShown && sight_.firstOf(ButtonKind::Next);
}

int Bot::tapsOn(const SeenButton& button) const {
    for (const ButtonSeen& seen : buttons_)
        if (seen.id == button.widget.object.handle())
            return seen.taps;
    return 0;
}

// A button that should lead on and has not yet been pressed in vain. One pressed a few times
// with nothing moving on is no way on (a SKIP that asks for an ad that never comes).
bool Bot::leadsOn(const SeenButton& button) const {
    return (button.kind == ButtonKind::Next || button.kind == ButtonKind::Forward) &&
           tapsOn(button) < kMostTapsInVain;
}

// A panel asks for the player's attention: the player reads it rather than drive.
bool Bot::panelShown() const {
    return std::any_of(sight_.buttons.begin(), sight_.buttons.end(), [&](const SeenButton& b) {
        return leadsOn(b) || b.kind == ButtonKind::Replay;
    });
}

void Bot::onCompletion(double now) {
    hands_.stopDriving();
    stopWalking();
    if (!reported_) {
        reported_ = true;
        ++finished_;
        failures_ = 0;
        const LevelReport report = LevelReport::read();
        print(report.line(now - levelStartedAt_));
        const bool last =
            (settings_.levels > 0 && finished_ >= settings_.levels) || report.lastPosition;
        if (settings_.shop && menuSeen_)
            shopRound_.begin(report.position + 1, last);
        else if (last) {
            goingHome_ = menuSeen_;
            if (!goingHome_) {
                hands_.letGo();
                state_ = BotState::Finished;
                return;
            }
        }
        nextTapAt_ = now + kReactionSeconds;
    }
    if (now < nextTapAt_)
        return;
    nextTapAt_ = now + kRetapSeconds;
    if (!goingHome_ && !shopRound_.active())
        return tap(*sight_.firstOf(ButtonKind::Next), now);
    const SeenWidget home = FrontDoor::homeButton(sight_, world_.ui());
    if (!home.shown()) {
        // No way home from this panel: the levels are played all the same.
        hands_.letGo();
        state_ = BotState::Finished;
        return;
    }
    tap({home, ButtonKind::Forward}, now);
}

// The screens around the farm: the way to the next level, or the end of the run once the
// levels are played and the main menu is back.
void Bot::throughTheFrontDoor(double now) {
    hands_.stopDriving();
    stopWalking();
    if ((goingHome_ && scene_ == "MainMenu") || shopRound_.finished(scene_)) {
        hands_.letGo();
        state_ = BotState::Finished;
        return;
    }
    if (const SeenWidget* own = shopRound_.choose(scene_, sight_, world_.ui(), now)) {
        if (own->shown())
            tap({*own, ButtonKind::Forward}, now);
        return;
    }
    const SeenWidget widget = FrontDoor::choose(scene_, sight_, world_.ui());
    if (!widget.shown())
        return;
    const SeenButton button{widget, ButtonKind::Forward};
    const ButtonSeen& seen = seenEntry(button);
    if (now - seen.since < kReactionSeconds ||
        (seen.taps > 0 && now - seen.lastTap < kRetapSeconds))
        return;
    tap(button, now);
}

void Bot::pressButtons(double now) {
    const bool leadOnShown = std::any_of(sight_.buttons.begin(), sight_.buttons.end(),
                                         [&](const SeenButton& b) { return leadsOn(b); });
    const bool quiet = watch_.quietFor(now) >= kTryUnknownAfter;
    const SeenButton* best = nullptr;
    int bestRank = 0;
    for (const SeenButton& button : sight_.buttons) {
        const ButtonSeen& seen = seenEntry(button);
        const double shownFor = now - seen.since;
        const double sinceTap = now - seen.lastTap;
        int rank = 0;
        bool ready = false;
        switch (button.kind) {
            case ButtonKind::Next:  // without a reward on screen, just a way on
            case ButtonKind::Forward:
                rank = 4;
                ready = leadsOn(button) && shownFor >= kReactionSeconds &&
                        (seen.taps == 0 || sinceTap >= kRetapSeconds);
                break;
            case ButtonKind::Repeat:
                rank = 3;
                ready =
                    shownFor >= kReactionSeconds && (seen.taps == 0 || sinceTap >= kRepeatSeconds);
                break;
            case ButtonKind::Replay:
                rank = 2;
                ready = !leadOnShown && shownFor >= kReplaySeconds &&
                        (seen.taps == 0 || sinceTap >= kRetapSeconds);
                break;
            case ButtonKind::Unknown:
                rank = 1;
                ready = !leadOnShown && quiet && seen.taps == 0;
                break;
            case ButtonKind::Avoid:
                break;
        }
        if (ready && rank > bestRank) {
            best = &button;
            bestRank = rank;
        }
    }
    if (!best)
        return;
    if (best->kind == ButtonKind::Replay && seenEntry(*best).taps == 0 &&
        ++failures_ >= kMostFailures)
        return giveUp("the level to be won: it was lost " + std::to_string(failures_) +
                      " times in a row");
    tap(*best, now);
}

void Bot::tap(const SeenButton& button, double now) {
    ButtonSeen& seen = seenEntry(button);
    seen.lastTap = now;
    ++seen.taps;
    hands_.tap(button.widget.centre);
}

void Bot::moveBody(double now) {
    const Body& body = sight_.body;
    if (body.kind == BodyKind::None || panelShown()) {
        hands_.stopDriving();
        stopWalking();
        return;
    }
    if (!homeKnown_) {
        home_ = body.position;
        homeKnown_ = true;
    }
    const Goal goal = chooseGoal(now);
    if (body.kind == BodyKind::Vehicle) {
        stopWalking();
        if (!goal.any) {
            hands_.stopDriving();
            return;
        }
        hands_.drive(driver_.toward(*body.vehicle, goal.at, goal.stopWithin, now), sight_.controls);
        return;
    }
    hands_.stopDriving();
    const bool arrived = !goal.any || groundDistance(goal.at, body.position) <= goal.stopWithin;
    hands_.walk(*body.walker, arrived ? engine::Vec3{} : goal.at - body.position);
}

// Field work first, then the marker, and with nothing else to do a look around.
Bot::Goal Bot::chooseGoal(double now) {
    const Body& body = sight_.body;
    const double quiet = watch_.quietFor(now);
    if (body.hasTool && quiet >= kRetryAfter && !retried_) {
        field_.retryAll();
        retried_ = true;
    }
    if (body.hasTool)
        if (const SeenPatch* patch = field_.next(sight_.patches, body.tool.center, body.heading))
            return {true, overToolReach(patch->shape.center), 0};
    engine::Vec3 step;
    if (body.kind == BodyKind::Walker && footprints_.nextStep(body.position, step))
        return {true, step, 0};
    if (sight_.markerShown && !markerTried(now)) {
        // Along the route line: round what stands between the player and the marker.
        const engine::Vec3 next = route_.nextPoint(body.position, sight_.marker, kCornerReach, now);
        const bool atCorner = groundDistance(next, sight_.marker) > 0.01f;
        return {true, next, atCorner ? 0.0f : kMarkerReach};
    }
    if (quiet >= kWanderAfter)
        return wander(now);
    return {};
}

// Where to steer the vehicle so that its tool passes over `point`: a tool that trails behind
// the vehicle reaches the point only once the vehicle has driven on past it by that much.
engine::Vec3 Bot::overToolReach(engine::Vec3 point) const {
    const Body& body = sight_.body;
    const engine::Vec3 forward = engine::headingDirection(body.heading);
    const float trail = -engine::dot(body.tool.center - body.position, forward);
    engine::Vec3 to = point - body.position;
    to.y = 0;
    const float ahead = engine::dot(to, forward);
    if (trail <= 0 || ahead < -trail)
        return point;
    return point + forward * trail;
}

// A marker the player has stood at for a while without anything happening.
bool Bot::markerTried(double now) {
    if (markerTried_ == sight_.markerId)
        return true;
    if (groundDistance(sight_.marker, sight_.body.position) > kMarkerReach * 1.5f) {
        nearMarkerSince_ = -1;
        return false;
    }
    if (nearMarkerSince_ < 0)
        nearMarkerSince_ = now;
    if (now - nearMarkerSince_ < kMarkerPatience)
        return false;
    markerTried_ = sight_.markerId;
    nearMarkerSince_ = -1;
    return true;
}

Bot::Goal Bot::wander(double now) {
    if (!wandering_ || now >= wanderUntil_ ||
        groundDistance(wanderTo_, sight_.body.position) < kMarkerReach) {
        wanderTo_ = home_ + engine::Vec3{random_.range(-kWanderReach, kWanderReach), 0,
                                         random_.range(-kWanderReach, kWanderReach)};
        wanderUntil_ = now + kWanderSeconds;
        wandering_ = true;
    }
    return {true, wanderTo_, kMarkerReach};
}

void Bot::stopWalking() {
    hands_.stopWalking();
}

std::string Bot::waitingFor() const {
    if (sight_.rewardShown)
        return "the next level to load after the complete panel";
    for (const SeenButton& button : sight_.buttons)
        if (button.kind == ButtonKind::Forward || button.kind == ButtonKind::Next) {
            int taps = 0;
            for (const ButtonSeen& seen : buttons_)
                if (seen.id == button.widget.object.handle())
                    taps = seen.taps;
            return "the panel with \"" + labelOf(button) + "\" to close (pressed " +
                   std::to_string(taps) + (taps == 1 ? " time)" : " times)");
        }
    const FieldMemory::Counts field = field_.count(sight_.patches);
    if (field.left > 0)
        return "field work: " + std::to_string(field.left) + " of " + std::to_string(field.seen) +
               " patches left, none changed under the tool for 120 s";
    if (sight_.markerShown) {
        char place[64];
        std::snprintf(place, sizeof place, "(%.1f, %.1f)", static_cast<double>(sight_.marker.x),
                      static_cast<double>(sight_.marker.z));
        return std::string("something to happen at the marker at ") + place;
    }
    if (sight_.body.kind == BodyKind::None)
        return "a vehicle or a character to control";
    return "something to do: no button to press, no field patch or marker in view";
}

void Bot::giveUp(const std::string& why) {
    hands_.letGo();
    state_ = BotState::Stuck;
    print("stuck: " + std::to_string(selectedPosition()) + ": " + why);
}

void Bot::print(const std::string& line) const {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

}  // namespace farm::autopilot
