#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.hpp"
#include "platform/prefs.hpp"
#include "platform/time.hpp"
#include "platform/vehicle/device_input.hpp"

namespace engine {

class Walker;
class World;

// What a run started from, besides the content: enough to start the same run again.
struct RunStart {
    std::optional<std::uint64_t> seed;  // the world's random seed, when one was given
    std::optional<std::string> scene;   // the scene asked for, when one was
    std::optional<std::string> ads;     // the house-ad mode asked for, when one was
    std::vector<PrefStore::Entry> prefs;
};

// Writes every player input of a run with its frame (docs/replay-format.md): the pointer
// events the router will hand to the widgets, the device's keys and tilt, the back, Confirm and
// Pause keys, each
// walking character's stick, and how long each frame lasted. The program calls beforeFrame
// once every input of the frame is in (the backend's and the autopilot's) and afterFrame
// after World::runFrame; inputs are what changed in between, so the game's own writes (the
// on-screen stick moving a walker) are not taken for the player's.
class InputRecorder {
public:
    // Null, with `error` saying why, when the file cannot be written.
    static std::unique_ptr<InputRecorder> create(const std::string& path, const RunStart& start,
                                                 std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The clock to run the world on: `inner`, its frame lengths written down.
    std::unique_ptr<Clock> recordClock(std::unique_ptr<Clock> inner);
    void beforeFrame(World& world);
    void afterFrame(World& world);
    // Writes the frame count the run ended at; the destructor does it otherwise.
    void finish(std::uint64_t frames);

private:
    class RecordingClock;
    struct Held {
        Vec2 move;
        bool run = false;
    };
    explicit InputRecorder(std::FILE* out);
    void noteDelta(Ticks ticks);

    std::FILE* out_;
    std::uint64_t frame_ = 0;
    Ticks lastDelta_ = -1;
    DeviceInput device_{};
    std::array<bool, 3> keys_{};  // back, Confirm, Pause
    std::vector<Walker*> walkers_;
    std::vector<Held> walkersAfter_;  // as the last frame left them
    bool finished_ = false;
};

// A recording read back, and played into a world frame by frame in place of the player.
class InputReplay {
public:
    // Null, with `error` naming the file and line, when it is not a replay file.
    static std::unique_ptr<InputReplay> load(const std::string& path, std::string& error);

    const RunStart& start() const { return start_; }
    std::uint64_t frames() const { return frames_; }
    // A clock that gives each frame its recorded length.
    std::unique_ptr<Clock> clock() const;
    // Before World::runFrame of the next frame: the recorded inputs of that frame take the
    // place of whatever the backend delivered.
    void beforeFrame(World& world);

private:
    struct Event {
        std::uint64_t frame;
        char kind;  // p m r: pointer press, move, release; k device; b a key; w walker
        int index = 0;
        float values[4] = {0, 0, 0, 0};
    };
    struct Delta {
        std::uint64_t frame;
        Ticks ticks;
    };

    RunStart start_;
    std::vector<Event> events_;
    std::vector<Delta> deltas_;
    std::uint64_t frames_ = 0;
    std::size_t nextEvent_ = 0;
    DeviceInput device_{};
    std::array<bool, 3> keys_{};
    std::vector<Walker*> walkers_;
};

}  // namespace engine
