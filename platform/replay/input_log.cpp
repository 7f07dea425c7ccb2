/*
 * Writes a run's input to a text log and plays such a log back frame by frame. The recorder puts
 * down how the run started, then the inputs of each frame, while its clock wrapper adds frame
 * lengths. Loading parses the whole log into start values, events and frame lengths, which the
 * replay and its clock then walk forward with cursors. Apart from pointer events, only changes are
 * logged, so the replay side holds the last value until the next one. Both sides number the coming
 * frame as frameCount + 1 and gather walkers the same way, which is what keeps a replay in step
 * with its recording.
 */
#include "platform/replay/input_log.hpp"

#include <cinttypes>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/character/walker.hpp"
#include "platform/input/back_key.hpp"
#include "platform/input/pad_keys.hpp"
#include "platform/ui/pointer_router.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// First line of each log; load compares it whole, so changing this text makes existing logs
// unreadable.
constexpr const char* kMagic = "farm-replay 1";

// Keys are written as one word: bytes outside printable ASCII, spaces and '%' as %XX.
std::string escaped(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F. A space, 0x20, becomes
    // "%20", so "my key" is written as "my%20key" and stays one word for the stream reader.
    for (unsigned char c : text) {
        if (c > ' ' && c < 0x7F && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool unescaped(const std::string& word, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        // Both hex digits must exist: in "a%20" the '%' is at 1 and 1 + 2 is below the size 4,
        // while "a%2" fails here.
        if (i + 2 >= word.size())
            return false;
        unsigned value = 0;
        if (std::sscanf(word.c_str() + i + 1, "%2x", &value) != 1)
            return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

// Copies the raw bits, so that comparisons and the stored preferences are exact: 0 and -0 count as
// different, and a NaN equals itself when its bits are the same.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool sameDevice(const DeviceInput& a, const DeviceInput& b) {
    return bitsOf(a.keyThrottle) == bitsOf(b.keyThrottle) &&
           bitsOf(a.keyBrake) == bitsOf(b.keyBrake) && bitsOf(a.keySteer) == bitsOf(b.keySteer) &&
           bitsOf(a.tilt) == bitsOf(b.tilt);
}

bool sameLook(const DeviceInput& a, const DeviceInput& b) {
    return bitsOf(a.lookX) == bitsOf(b.lookX) && bitsOf(a.lookY) == bitsOf(b.lookY);
}

// The keys that are held and counted: 0 the back key, 1 Confirm, 2 Pause.
BackKey& keyAt(std::size_t index) {
    return index == 0 ? backKey() : padKey(index == 1 ? PadKey::Confirm : PadKey::Pause);
}

// Every walker of the world, in the world's own order, which a replayed run repeats.
void gatherWalkers(const World& world, std::vector<Walker*>& out) {
    out.clear();
    // A walker is known in the log only by its position in this list, so the recorder and the
    // replay must both gather through here.
    world.findObjectsOfType(out, true);
}

}  // namespace

// The recorder's clock: the inner clock's frames, rounded to whole ticks, which is how the world
// counts them anyway, so that the replay's frames are the same to the tick.
class InputRecorder::RecordingClock final : public Clock {
public:
    RecordingClock(std::unique_ptr<Clock> inner, InputRecorder& recorder)
        : inner_(std::move(inner)), recorder_(recorder) {}
    double advance() override {
        // The world is handed the rounded length, not the inner clock's own, so the recorded run
        // and its replay advance by identical amounts.
        const Ticks ticks = toTicks(inner_->advance());
        recorder_.noteDelta(ticks);
        return toSeconds(ticks);
    }

private:
    std::unique_ptr<Clock> inner_;
    // Held by reference: the recorder must outlive the clock that recordClock returns.
    InputRecorder& recorder_;
};

std::unique_ptr<InputRecorder> InputRecorder::create(const std::string& path, const RunStart& start,
                                                     std::string& error) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fprintf(out, "%s\n", kMagic);
    if (start.seed)
        std::fprintf(out, "seed %" PRIu64 "\n", *start.seed);
    if (start.scene)
        std::fprintf(out, "scene %s\n", escaped(*start.scene).c_str());
    if (start.ads)
        std::fprintf(out, "ads %s\n", escaped(*start.ads).c_str());
    // Integers are written in decimal and floats as their bit pattern in hex, so a float comes
    // back exactly: 1.0 is stored as 3f800000.
    for (const PrefStore::Entry& entry : start.prefs) {
        if (const auto* number = std::get_if<std::int32_t>(&entry.value))
            std::fprintf(out, "pref int %s %" PRId32 "\n", escaped(entry.key).c_str(), *number);
        else
            std::fprintf(out, "pref float %s %08" PRIx32 "\n", escaped(entry.key).c_str(),
                         bitsOf(std::get<float>(entry.value)));
    }
    std::fprintf(out, "frames\n");
    // Flushed now so that the start values are handed to the system even if the run dies in its
    // first frame.
    std::fflush(out);
    return std::unique_ptr<InputRecorder>(new InputRecorder(out));
}

InputRecorder::InputRecorder(std::FILE* out) : out_(out) {}

InputRecorder::~InputRecorder() {
    // Without an explicit finish, the run is taken to have ended at the last frame passed to
    // beforeFrame.
    if (!finished_)
        finish(frame_);
    std::fclose(out_);
}

std::unique_ptr<Clock> InputRecorder::recordClock(std::unique_ptr<Clock> inner) {
    return std::make_unique<RecordingClock>(std::move(inner), *this);
}

// Writes a length only when it differs from the previous one, so a steady frame rate costs a
// single line. lastDelta_ starts at -1, which no valid length equals, so the first one is written.
// The line carries the number set by beforeFrame, which therefore has to run before the clock
// advances for that frame.
void InputRecorder::noteDelta(Ticks ticks) {
    if (ticks == lastDelta_)
        return;
    lastDelta_ = ticks;
    std::fprintf(out_, "d %" PRIu64 " %" PRId64 "\n", frame_, ticks);
}

void InputRecorder::beforeFrame(World& world) {
    // The number of the frame about to run, not of the last one finished; the replay computes it
    // the same way.
    frame_ = world.time().frameCount + 1;
    for (const PointerRouter::Queued& queued : world.ui().pointer().pending()) {
        const char kind = queued.kind == PointerRouter::Kind::Press  ? 'p'
                          : queued.kind == PointerRouter::Kind::Move ? 'm'
                                                                     : 'r';
        // Nine significant digits are enough for a finite float to be read back as the same value.
        std::fprintf(out_, "%c %" PRIu64 " %d %.9g %.9g\n", kind, frame_, queued.event.finger,
                     static_cast<double>(queued.event.position.x),
                     static_cast<double>(queued.event.position.y));
    }
    const DeviceInput& device = deviceInput();
    if (!sameDevice(device, device_))
        std::fprintf(out_, "k %" PRIu64 " %.9g %.9g %.9g %.9g\n", frame_,
                     static_cast<double>(device.keyThrottle), static_cast<double>(device.keyBrake),
                     static_cast<double>(device.keySteer), static_cast<double>(device.tilt));
    if (!sameLook(device, device_))
        std::fprintf(out_, "l %" PRIu64 " %.9g %.9g\n", frame_, static_cast<double>(device.lookX),
                     static_cast<double>(device.lookY));
    // Stored only after both comparisons: keys with tilt and the look values have separate lines,
    // but both are checked against this one snapshot.
    device_ = device;
    for (std::size_t key = 0; key < keys_.size(); ++key)
        if (keyAt(key).held != keys_[key]) {
            keys_[key] = keyAt(key).held;
            std::fprintf(out_, "b %" PRIu64 " %zu %d\n", frame_, key, keys_[key] ? 1 : 0);
        }
    gatherWalkers(world, walkers_);
    // Walkers that appeared since the last frame get a default entry, a zero stick and not
    // running, so only a differing state is logged for them.
    walkersAfter_.resize(walkers_.size());
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
        const Held now{walkers_[i]->moveInput(), walkers_[i]->runFlag()};
        // Compares against the state the last frame left, not the last one logged. If the game
        // itself sets a walker's stick to (0, 1) during frame 10, afterFrame stores that, and
        // frame 11 logs nothing unless the input has changed since.
        const Held& before = walkersAfter_[i];
        if (bitsOf(now.move.x) != bitsOf(before.move.x) ||
            bitsOf(now.move.y) != bitsOf(before.move.y) || now.run != before.run)
            std::fprintf(out_, "w %" PRIu64 " %zu %.9g %.9g %d\n", frame_, i,
                         static_cast<double>(now.move.x), static_cast<double>(now.move.y),
                         now.run ? 1 : 0);
    }
}

void InputRecorder::afterFrame(World& world) {
    // A crash after this frame still leaves a file that replays up to it.
    std::fflush(out_);
    // Gathered again because the frame may have added or removed walkers, and each stored state
    // must sit at the index of its walker.
    gatherWalkers(world, walkers_);
    walkersAfter_.resize(walkers_.size());
    for (std::size_t i = 0; i < walkers_.size(); ++i)
        walkersAfter_[i] = {walkers_[i]->moveInput(), walkers_[i]->runFlag()};
}

void InputRecorder::finish(std::uint64_t frames) {
    // Keeps the destructor from adding a second "end" line.
    finished_ = true;
    std::fprintf(out_, "end %" PRIu64 "\n", frames);
    std::fflush(out_);
}

// Reads in two stages: start values up to the "frames" line, then lines that each begin with a
// kind and a frame number. Any malformed line gives up the whole load, so a caller never gets a
// partly parsed replay. Blank lines are skipped but still counted for the error message.
std::unique_ptr<InputReplay> InputReplay::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto replay = std::unique_ptr<InputReplay>(new InputReplay());
    std::string line;
    int number = 0;
    // Fills in the error and returns null, so each failure can be reported and returned in one
    // statement.
    auto bad = [&](const std::string& why) {
        error = path + ":" + std::to_string(number) + ": " + why;
        return nullptr;
    };
    if (!std::getline(in, line) || line != kMagic)
        return bad(std::string("not a replay file (it starts with \"") + kMagic + "\")");
    number = 1;
    bool inFrames = false;
    std::uint64_t lastFrame = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind.empty())
            continue;
        if (!inFrames) {
            std::string word;
            if (kind == "seed") {
                std::uint64_t seed = 0;
                if (!(words >> seed))
                    return bad("expected \"seed <number>\"");
                replay->start_.seed = seed;
            } else if (kind == "scene") {
                std::string name;
                if (!(words >> word) || !unescaped(word, name))
                    return bad("expected \"scene <name>\"");
                replay->start_.scene = name;
            } else if (kind == "ads") {
                std::string mode;
                if (!(words >> word) || !unescaped(word, mode))
                    return bad("expected \"ads <mode>\"");
                replay->start_.ads = mode;
            } else if (kind == "pref") {
                std::string type, key;
                if (!(words >> type >> word) || !unescaped(word, key))
                    return bad("expected \"pref int|float <key> <value>\"");
                if (type == "int") {
                    std::int32_t value = 0;
                    if (!(words >> value))
                        return bad("expected a 32-bit integer");
                    replay->start_.prefs.push_back({key, value});
                } else if (type == "float") {
                    std::uint32_t bits = 0;
                    // Reads the bit pattern back as hex, the counterpart of the recorder's float
                    // line: 3f800000 becomes 1.0.
                    if (!(words >> std::hex >> bits))
                        return bad("expected the float's 8 hex digits");
                    replay->start_.prefs.push_back({key, floatOf(bits)});
                } else {
                    return bad("a preference is \"int\" or \"float\"");
                }
            } else if (kind == "frames") {
                inFrames = true;
            } else {
                return bad("unknown line \"" + kind + "\" before \"frames\"");
            }
            continue;
        }
        std::uint64_t frame = 0;
        if (!(words >> frame))
            return bad("expected a frame number after \"" + kind + "\"");
        // Equal numbers are fine, since one frame can have many lines, but going backwards is not:
        // beforeFrame and ReplayClock each move through their list once and rely on this order.
        if (frame < lastFrame)
            return bad("frame " + std::to_string(frame) + " comes after frame " +
                       std::to_string(lastFrame));
        lastFrame = frame;
        if (kind == "end") {
            replay->frames_ = frame;
            ended = true;
            // Anything after the "end" line is ignored.
            break;
        }
        if (kind == "d") {
            Ticks ticks = 0;
            if (!(words >> ticks) || ticks < 0)
                return bad("expected a frame length in ticks");
            // Frame lengths go to their own list because the clock consumes them, separately from
            // the events that beforeFrame applies.
            replay->deltas_.push_back({frame, ticks});
            continue;
        }
        // A kind longer than one character becomes '?', which falls through to the unknown-line
        // error instead of being mistaken for its first letter.
        Event event{frame, kind.size() == 1 ? kind[0] : '?'};
        // How many numbers follow the index or frame; it must not exceed the four slots of
        // Event::values.
        int count = 0;
        switch (event.kind) {
            case 'p':
            case 'm':
            case 'r':
                if (!(words >> event.index) || event.index < 0 ||
                    event.index >= PointerRouter::kMaxFingers)
                    return bad("expected a finger from 0 to 9");
                count = 2;
                break;
            case 'k':
                count = 4;
                break;
            case 'l':
                count = 2;
                break;
            case 'b':
                if (!(words >> event.index) || event.index < 0 || event.index >= 3)
                    return bad("expected a key from 0 to 2");
                count = 1;
                break;
            case 'w':
                // Only the lower bound can be checked here, as the number of walkers is known only
                // once a world runs; beforeFrame checks the upper one.
                if (!(words >> event.index) || event.index < 0)
                    return bad("expected a walker index");
                count = 3;
                break;
            default:
                return bad("unknown line \"" + kind + "\"");
        }
        for (int i = 0; i < count; ++i)
            if (!(words >> event.values[i]))
                return bad("expected " + std::to_string(count) + " numbers");
        replay->events_.push_back(event);
    }
    if (!inFrames)
        return bad("no \"frames\" line");
    if (!ended)  // the recorded run ended without a word (it crashed): play what is there
        replay->frames_ = lastFrame;
    return replay;
}

namespace {

// Counts frames by its own calls, the first being frame 1, so it has to be advanced exactly once
// per frame from the start of the run.
class ReplayClock final : public Clock {
public:
    explicit ReplayClock(std::vector<std::pair<std::uint64_t, Ticks>> deltas)
        : deltas_(std::move(deltas)) {}
    double advance() override {
        ++frame_;
        // A length holds until the next entry takes over: with entries at frames 1 and 5, frames 1
        // to 4 use the first and later frames the second.
        while (next_ < deltas_.size() && deltas_[next_].first <= frame_)
            current_ = deltas_[next_++].second;
        return toSeconds(current_);
    }

private:
    std::vector<std::pair<std::uint64_t, Ticks>> deltas_;
    std::size_t next_ = 0;
    std::uint64_t frame_ = 0;
    // Used only until the first recorded length applies.
    Ticks current_ = toTicks(1.0 / 60.0);
};

}  // namespace

// The clock gets its own copy of the lengths, so it does not depend on the replay's lifetime, and
// each call returns one that starts again at frame 1.
std::unique_ptr<Clock> InputReplay::clock() const {
    std::vector<std::pair<std::uint64_t, Ticks>> deltas;
    deltas.reserve(deltas_.size());
    for (const Delta& d : deltas_)
        deltas.emplace_back(d.frame, d.ticks);
    return std::make_unique<ReplayClock>(std::move(deltas));
}

// Applies the coming frame's events, then overwrites the live device and key state. The events
// update device_ and keys_, which persist between frames because the log holds only changes.
void InputReplay::beforeFrame(World& world) {
    const std::uint64_t frame = world.time().frameCount + 1;
    PointerRouter& pointer = world.ui().pointer();
    pointer.dropPending();  // what the window delivered is not part of the replay
    gatherWalkers(world, walkers_);
    // Using <= rather than == means an event whose frame has already passed is still applied,
    // instead of blocking the cursor for good.
    for (; nextEvent_ < events_.size() && events_[nextEvent_].frame <= frame; ++nextEvent_) {
        const Event& e = events_[nextEvent_];
        // Serves as pointer position or walker stick, depending on the kind.
        const Vec2 at{e.values[0], e.values[1]};
        switch (e.kind) {
            case 'p':
                pointer.press(e.index, at);
                break;
            case 'm':
                pointer.move(e.index, at);
                break;
            case 'r':
                pointer.release(e.index, at);
                break;
            case 'k':
                device_.keyThrottle = e.values[0];
                device_.keyBrake = e.values[1];
                device_.keySteer = e.values[2];
                device_.tilt = e.values[3];
                break;
            case 'l':
                device_.lookX = e.values[0];
                device_.lookY = e.values[1];
                break;
            case 'b':
                keys_[static_cast<std::size_t>(e.index)] = e.values[0] != 0;
                break;
            case 'w':
                // A walker index beyond those present in this world is skipped.
                if (static_cast<std::size_t>(e.index) < walkers_.size()) {
                    walkers_[static_cast<std::size_t>(e.index)]->setMoveInput(at);
                    walkers_[static_cast<std::size_t>(e.index)]->setRunning(e.values[2] != 0);
                }
                break;
            default:
                break;
        }
    }
    // Written every frame, even without a new event, so that whatever the backend put there does
    // not reach the world. The keys below are treated the same way.
    deviceInput() = device_;
    for (std::size_t key = 0; key < keys_.size(); ++key)
        keyAt(key).setHeld(keys_[key]);
}

}  // namespace engine
