#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/autopilot/ad_closer.hpp"
#include "app/autopilot/driver.hpp"
#include "app/autopilot/field_memory.hpp"
#include "app/autopilot/footprints.hpp"
#include "app/autopilot/hands.hpp"
#include "app/autopilot/progress_watch.hpp"
#include "app/autopilot/route_line.hpp"
#include "app/autopilot/shop_round.hpp"
#include "app/autopilot/sight.hpp"
#include "platform/app/random.hpp"
#include "platform/ref.hpp"

namespace engine {
class Object;
class Walker;
class World;
}  // namespace engine

namespace farm::autopilot {

struct BotSettings {
    int levels = 0;  // stop after this many finished levels; 0 plays to the end of the content
    std::uint64_t seed = 0x5eed;
    bool shop = false;  // after each level, a round of the selection screens (ShopRound)
    // Only looks and prints the level lines, as it would while playing, and never touches an
    // input: how a replay tells which levels its recording finished.
    bool watchOnly = false;
};

enum class BotState { Playing, Finished, Stuck };

// A player made of code. It looks at the screen ten times a second of play and acts the way a
// player would on what it sees: on the screens around the farm it goes the way to the next level
// (FrontDoor); in a level it presses the buttons that lead on (OK, CLOSE, SKIP, NEXT),
// holds hold buttons, drives the tractor's tool over the field patches that still look
// unworked, takes the vehicle or the walker to the goal marker, and after a lost level plays
// it again. It prints one line per finished level, and gives up, saying what it was waiting
// for, when nothing on screen has moved on for two minutes of play. A run that came through the
// main menu goes home to it after the last level.
class Bot {
public:
    Bot(engine::World& world, BotSettings settings, std::FILE* out);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Once per frame, before the frame runs.
    BotState beforeFrame();
    int levelsFinished() const { return finished_; }

private:
    // How long a button has been on screen and when the bot last pressed it.
    struct ButtonSeen {
        engine::Handle id;
        double since = 0;
        double lastTap = -1;
        int taps = 0;
    };
    struct Goal {
        bool any = false;
        engine::Vec3 at;
        float stopWithin = 0;  // 0: drive on over it
    };

    void noticeScene(double now);
    void watch(double now);
    void think(double now);
    std::uint64_t signature() const;
    void trackButtons(double now);
    ButtonSeen& seenEntry(const SeenButton& button);
    bool completionShown() const;
    int tapsOn(const SeenButton& button) const;
    bool leadsOn(const SeenButton& button) const;
    bool panelShown() const;
    void onCompletion(double now);
    void throughTheFrontDoor(double now);
    void pressButtons(double now);
    void tap(const SeenButton& button, double now);
    void moveBody(double now);
    Goal chooseGoal(double now);
    engine::Vec3 overToolReach(engine::Vec3 point) const;
    bool markerTried(double now);
    Goal wander(double now);
    void stopWalking();
    std::string waitingFor() const;
    void giveUp(const std::string& why);
    void print(const std::string& line) const;

    engine::World& world_;
    BotSettings settings_;
    std::FILE* out_;
    BotState state_ = BotState::Playing;
    int finished_ = 0;

    Eyes eyes_;
    Sight sight_;
    FieldMemory field_;
    Footprints footprints_;
    Hands hands_;
    AdCloser adCloser_;
    Driver driver_;
    RouteLine route_;
    ProgressWatch watch_;
    engine::Random random_;

    double nextLook_ = 0;
    engine::Ref<engine::Object> sceneMark_;  // a root of the scene being played
    std::string scene_;                      // its name
    bool menuSeen_ = false;                  // this run came through the main menu
    bool goingHome_ = false;                 // every level is played: back to the main menu
    ShopRound shopRound_;
    double levelStartedAt_ = 0;
    bool reported_ = false;  // this scene's completion has been printed
    double nextTapAt_ = 0;
    int failures_ = 0;  // lost attempts at the level being played
    std::vector<ButtonSeen> buttons_;

    bool homeKnown_ = false;
    engine::Vec3 home_;  // where the player was when the level began
    bool retried_ = false;
    engine::Handle markerTried_;
    double nearMarkerSince_ = -1;
    bool wandering_ = false;
    engine::Vec3 wanderTo_;
    double wanderUntil_ = 0;
};

}  // namespace farm::autopilot
