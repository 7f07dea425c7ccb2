#include "app/autopilot/button_words.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <iterator>

namespace farm::autopilot {
namespace {

constexpr std::size_t kMaxWord = 24;

// Leaving the level, pausing, settings, control modes, ads and shops: a bot that wants to
// finish the level keeps its fingers off these.
constexpr std::string_view kAvoid[] = {
    "HOME",     "MENU",     "PAUSE",   "SETTING", "SETTINGS", "OPTIONS",  "EXIT",  "QUIT",
    "AD",       "ADS",      "VIDEO",   "WATCH",   "DOUBLE",   "X2",       "2X",    "SHOP",
    "STORE",    "BUY",      "RATE",    "PRIVACY", "POLICY",   "MORE",     "HELP",  "INFO",
    "RUN",      "WALK",     "RESPAWN", "RESET",   "CONTROL",  "CONTROLS", "TILT",  "WHEEL",
    "STEERING", "JOYSTICK", "BUTTONS", "BACK",    "NO",       "CANCEL",   "SOUND", "MUSIC",
    "MUTE",     "VOLUME",   "QUALITY", "SELECT",  "LEVELS",   "COINS",    "FREE",  "GIFT",
};
constexpr std::string_view kReplay[] = {"REPLAY", "RETRY", "RESTART", "AGAIN"};
constexpr std::string_view kRepeat[] = {"HIT", "CHOP", "AXE", "CUT"};
constexpr std::string_view kForward[] = {
    "OK",  "OKAY", "CLOSE", "X",      "CONTINUE", "START",   "GO",     "PLAY", "TAP",
    "YES", "DONE", "SKIP",  "RESUME", "BEGIN",    "CONFIRM", "ACCEPT", "GOT",
};

template <std::size_t N>
bool isOneOf(std::string_view word, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Splits on everything that is not a letter or a digit, and where a small letter meets a
// capital ("NextBtn" reads NEXT BTN); hands each word to `fn` in capitals.
template <class Fn>
void forEachWord(std::string_view text, Fn&& fn) {
    std::array<char, kMaxWord> word{};
    std::size_t size = 0;
    auto flush = [&] {
        if (size > 0)
            fn(std::string_view(word.data(), size));
        size = 0;
    };
    unsigned char previous = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            flush();
            previous = 0;
            continue;
        }
        if (std::islower(previous) && std::isupper(u))
            flush();
        if (size < word.size())
            word[size++] = static_cast<char>(std::toupper(u));
        previous = u;
    }
    flush();
}

ButtonKind classifyWords(std::string_view text) {
    bool avoid = false, replay = false, next = false, repeat = false, forward = false;
    bool skip = false, level = false;
    forEachWord(text, [&](std::string_view word) {
        avoid = avoid || isOneOf(word, kAvoid);
        replay = replay || isOneOf(word, kReplay);
        next = next || word == "NEXT";
        repeat = repeat || isOneOf(word, kRepeat);
        forward = forward || isOneOf(word, kForward);
        skip = skip || word == "SKIP";
        level = level || word == "LEVEL";
    });
    if (avoid || (skip && level))  // skipping a whole level costs a rewarded ad
        return ButtonKind::Avoid;
    if (replay)
        return ButtonKind::Replay;
    if (next)
        return ButtonKind::Next;
    if (repeat)
        return ButtonKind::Repeat;
    if (forward)
        return ButtonKind::Forward;
    return ButtonKind::Unknown;
}

}  // namespace

ButtonKind classifyButton(std::string_view label, std::string_view name) {
    const ButtonKind byLabel = classifyWords(label);
    return byLabel != ButtonKind::Unknown ? byLabel : classifyWords(name);
}

}  // namespace farm::autopilot
