#include "platform/desktop/desktop_backend.hpp"

#include <SDL.h>

#include <string>

#include "platform/app/app.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/desktop/audio_device.hpp"
#include "platform/desktop/desktop_input.hpp"
#include "platform/desktop/gles_view.hpp"
#include "platform/desktop/open_address.hpp"
#include "platform/desktop/sdl_subsystems.hpp"
#include "platform/desktop/window.hpp"
#include "platform/log.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class DesktopBackend final : public Backend {
public:
    explicit DesktopBackend(std::string contentDir)
        : view_(contentDir), audio_(std::move(contentDir)) {}
    ~DesktopBackend() override { shutdown(); }

    const char* name() const override { return "desktop"; }

    bool create(const WindowSettings& settings) override {
        std::string why;
        if (!displayAvailable(why)) {
            log::error("desktop: " + why +
                       ". Run with --headless to play without a window (virtual clock, "
                       "nothing drawn), or start a display, e.g. xvfb-run farm");
            return false;
        }
        // The screen saver stays the desktop's business until the game asks to keep the screen
        // on (App::setSleepTimeout); SDL would otherwise switch it off for every window.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (!sdl::startSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
            log::error(std::string("desktop: cannot start SDL video (") + SDL_GetError() +
                       "). Run with --headless to play without a window");
            return false;
        }
        sdlStarted_ = true;
        if (!window_.open(settings) || !view_.create(kRegularFont, kBoldFont))
            return false;
        refreshScreen();
        audio_.openInBackground();
        return true;
    }

    std::unique_ptr<Clock> createClock() override {
        auto clock = std::make_unique<SystemClock>();
        clock_ = clock.get();
        return clock;
    }

    bool pollInput(World& world) override {
        if (!metricsInstalled_) {
            world.ui().setGlyphMetrics(&view_.glyphs());
            world.app().setOpenUrlHook(openInDesktopBrowser);
            metricsInstalled_ = true;
        }
        keepScreenOn(world.app().sleepTimeout() == App::kNeverSleep);
        bool open = true;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                open = false;
            else if (event.type == SDL_WINDOWEVENT)
                windowEvent(event.window.event, world);
            else if (isFullscreenKey(event))
                toggleFullscreen();
            else
                input_.handle(event, world);
        }
        // The size is read every frame rather than trusted to the window events: a toggle of
        // full screen lands a few frames later, and going back to a size the window had before
        // raises no size event at all on some window managers.
        refreshScreen();
        const ScreenSize size{window_.width(), window_.height()};
        if (size.width > 0 && size.height > 0 && !(world.app().screenSize() == size))
            world.app().setScreenSize(size);
        input_.applyKeys(view_.gather(world).walkers, world.time().realDeltaTime);
        return open && !world.app().quitRequested();
    }

    void playAudio(World& world) override {
        sources_.clear();
        world.audio().forEachSource([&](AudioSource& source) { sources_.push_back(&source); });
        audio_.sync(sources_);
    }

    void draw(World& world) override { view_.draw(world, window_.width(), window_.height()); }

    void present() override {
        window_.swap();
        measureFrame();
        // Gamepads are looked for once the first frames are up: the search goes through every
        // input device of the machine, which the player should not wait for. Not while the
        // sound device is still being looked for either: starting either one waits for the
        // other (see sdl_subsystems.hpp), and the frame would wait with it.
        if (presented_ < kFramesBeforeGamepads)
            ++presented_;
        else if (!gamepadsStarted_ && !audio_.opening())
            openGamepads();
    }

    bool writeScreenshot(const std::string& path) override {
        return view_.writeScreenshot(path, window_.width(), window_.height());
    }

    void shutdown() override {
        audio_.close();
        // GL objects go while their context is still there.
        view_.release();
        window_.close();
        if (sdlStarted_)
            SDL_Quit();
        sdlStarted_ = false;
    }

private:
    void openGamepads() {
        gamepadsStarted_ = true;
        if (!sdl::startSubsystems(SDL_INIT_GAMECONTROLLER))
            log::info(std::string("desktop: no gamepads (") + SDL_GetError() + ")");
    }

    void keepScreenOn(bool on) {
        if (on == screenKeptOn_)
            return;
        screenKeptOn_ = on;
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    // From one present to the next: all the work of a frame, the renderer's threads included.
    void measureFrame() {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (lastPresent_ != 0) {
            const auto ticks = static_cast<double>(now - lastPresent_);
            view_.frameTook(ticks * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
        }
        lastPresent_ = now;
    }

    static bool isFullscreenKey(const SDL_Event& event) {
        return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 &&
               !event.key.repeat;
    }

    void toggleFullscreen() {
        window_.toggleFullscreen();
        refreshScreen();
    }

    void windowEvent(std::uint8_t kind, World& world) {
        switch (kind) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (clock_)
                    clock_->setPaused(true);
                world.app().setInBackground(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (clock_)
                    clock_->setPaused(false);
                world.app().setInBackground(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                refreshScreen();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.releaseKeys();
                break;
            default:
                break;
        }
    }

    void refreshScreen() {
        window_.refreshSize();
        input_.setScreen(window_.windowWidth(), window_.windowHeight(), window_.width(),
                         window_.height());
    }

    Window window_;
    GlesView view_;
    AudioDevice audio_;
    std::uint64_t lastPresent_ = 0;
    DesktopInput input_;
    std::vector<AudioSource*> sources_;
    SystemClock* clock_ = nullptr;
    bool sdlStarted_ = false;
    bool metricsInstalled_ = false;
    bool screenKeptOn_ = false;
    static constexpr int kFramesBeforeGamepads = 3;
    int presented_ = 0;
    bool gamepadsStarted_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeDesktopBackend(std::string contentDir) {
    return std::make_unique<DesktopBackend>(std::move(contentDir));
}

}  // namespace engine
