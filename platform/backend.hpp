#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/time.hpp"

namespace engine {

class World;

struct WindowSettings {
    std::string title = "Farm";
    int width = 1280;
    int height = 720;
};

// Everything the program asks of the machine underneath the engine. Each backend is a sibling
// folder implementing this list (platform/headless is the reference and the checklist); a call
// a backend cannot support logs once and returns a harmless value.
//
// The program drives it as: create and createClock, then per frame pollInput,
// World::runFrame, playAudio, draw, present; at the end shutdown.
class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // Opens the window, the GL context and the audio device (or nothing). False, with an error
    // line saying why, when the backend cannot run here.
    virtual bool create(const WindowSettings& settings) = 0;
    // The clock the world's frames run on. Created once, after create.
    virtual std::unique_ptr<Clock> createClock() = 0;
    // Delivers pending input to the engine: pointers to the widgets, keys to the vehicle and
    // the walker, the back key. False once the user has asked to close the program.
    virtual bool pollInput(World& world) = 0;
    // Brings what is heard in line with the world's audio sources.
    virtual void playAudio(World& world) = 0;
    virtual void draw(World& world) = 0;
    virtual void present() = 0;
    // The frame just drawn as a PNG file; call it after draw and before present. False, with a
    // line saying why, when there is nothing to write.
    virtual bool writeScreenshot(const std::string& path) = 0;
    virtual void shutdown() = 0;
};

// For calls a backend cannot support: the first call writes one info line, later ones nothing.
class NoticeOnce {
public:
    explicit NoticeOnce(std::string line) : line_(std::move(line)) {}
    void say();

private:
    std::string line_;
    bool said_ = false;
};

}  // namespace engine
