#include "platform/browser/browser_backend.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/browser/browser_input.hpp"
#include "platform/browser/web_audio.hpp"
#include "platform/desktop/gles_view.hpp"
#include "platform/desktop/open_address.hpp"
#include "platform/log.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
// Packed beside the content by scripts/build-web.sh.
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";

// clang-format off
// Whether the page's prompt to turn the phone (web/page.css shows it on a phone held upright)
// covers the game.
EM_JS(int, farm_page_covered, (), {
    const prompt = document.getElementById("rotate");
    return prompt && getComputedStyle(prompt).display !== "none" ? 1 : 0;
});

// The edges the phone keeps for itself, in CSS pixels: top, right, bottom, left. The page lays
// the game under a notch or camera hole too (viewport-fit=cover), so the widgets keep clear of
// them by themselves.
EM_JS(void, farm_safe_insets, (double* out), {
    let probe = Module.farmInsetProbe;
    if (!probe) {
        probe = document.createElement("div");
        probe.style.cssText = "position: fixed; visibility: hidden; pointer-events: none; " +
            "padding: env(safe-area-inset-top) env(safe-area-inset-right) " +
            "env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
        Module.farmInsetProbe = probe;
    }
    const style = getComputedStyle(probe);
    const sides = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    for (let i = 0; i < 4; i++)
        HEAPF64[(out >> 3) + i] = parseFloat(sides[i]) || 0;
});

// Links open in a new tab. The tap that asked for one came a frame ago, well within the time a
// browser lets a page open a window after a touch; should it refuse all the same, the page
// shows the address instead.
EM_JS(void, farm_open_url, (const char* address), {
    const url = UTF8ToString(address);
    const opened = window.open(url, "_blank");
    if (opened)
        opened.opener = null;
    else if (Module.farmNotice)
        Module.farmNotice("This browser did not open the link: " + url);
});

EM_JS(void, farm_say_leave, (), {
    if (Module.farmNotice)
        Module.farmNotice("To leave the farm, close this tab.");
});
// clang-format on

void openInPage(const std::string& address) {
    if (!isWebAddress(address)) {
        log::error("open address: \"" + address + "\" is not a web address; not opened");
        return;
    }
    farm_open_url(address.c_str());
}

class BrowserBackend final : public Backend {
public:
    explicit BrowserBackend(std::string contentDir) : view_(contentDir), audio_(contentDir) {}
    ~BrowserBackend() override { shutdown(); }

    const char* name() const override { return "browser"; }

    bool create(const WindowSettings&) override {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.majorVersion = 2;
        attributes.minorVersion = 0;
        // As on the desktop: at full scale the scene is drawn straight onto the canvas, which
        // therefore needs depth and stencil of its own (offscreen only when scaled down).
        attributes.alpha = false;
        attributes.depth = true;
        attributes.stencil = true;
        attributes.antialias = false;
        attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
        context_ = emscripten_webgl_create_context(kCanvas, &attributes);
        if (context_ <= 0) {
            log::error("browser: this browser gives the page no WebGL2 context (error " +
                       std::to_string(context_) + "); the game needs WebGL2");
            context_ = 0;
            return false;
        }
        emscripten_webgl_make_context_current(context_);
        refreshSize();
        if (!view_.create(kRegularFont, kBoldFont))
            return false;
        input_.listen(kCanvas);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onResize);
        emscripten_set_visibilitychange_callback(this, true, &onVisibility);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onBlur);
        audio_.open();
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
            world.app().setOpenUrlHook(openInPage);
            metricsInstalled_ = true;
            // A page opened on a phone held upright starts behind the prompt to turn it, and
            // waits there (the loop can only be paused once it runs).
            covered_ = farm_page_covered() != 0;
            updateAway();
        }
        // The game's exit (the main menu's, or saying no to the consent) cannot close a page: the
        // player is told how to leave, and the game goes on where it is.
        if (world.app().quitRequested()) {
            farm_say_leave();
            world.app().cancelQuit();
        }
        if (released_) {
            input_.releaseAll(world);
            released_ = false;
        }
        // Nothing runs while the page is hidden, so the absence is told in one go on return.
        if (wentAway_) {
            world.app().setInBackground(true);
            world.app().setInBackground(false);
            wentAway_ = false;
        }
        if (sizeChanged_)
            refreshSize();
        const ScreenSize size{width_, height_};
        if (!(world.app().screenSize() == size))
            world.app().setScreenSize(size);
        world.ui().setDeviceInsets(deviceInsets_);
        input_.deliver(world, view_.gather(world).walkers, world.time().realDeltaTime);
        // A page is never closed from inside: the player leaves it.
        return true;
    }

    void playAudio(World& world) override {
        sources_.clear();
        world.audio().forEachSource([&](AudioSource& source) { sources_.push_back(&source); });
        audio_.sync(sources_);
    }

    void draw(World& world) override { view_.draw(world, width_, height_); }

    void present() override {
        // The browser shows the canvas when the frame's callback returns.
        const double now = emscripten_get_now();
        if (lastPresent_ > 0)
            view_.frameTook(now - lastPresent_);
        lastPresent_ = now;
    }

    bool writeScreenshot(const std::string& path) override {
        return view_.writeScreenshot(path, width_, height_);
    }

    void shutdown() override {
        if (!context_)
            return;
        audio_.close();
        input_.stopListening(kCanvas);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
        view_.release();
        emscripten_webgl_destroy_context(context_);
        context_ = 0;
    }

private:
    // The canvas is laid out by the page in CSS pixels; it is drawn at the device's pixels.
    void refreshSize() {
        double cssWidth = 0;
        double cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        const double ratio = emscripten_get_device_pixel_ratio();
        const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
        const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
        if (width != width_ || height != height_) {
            emscripten_set_canvas_element_size(kCanvas, width, height);
            width_ = width;
            height_ = height;
        }
        input_.setScreen(cssWidth, cssHeight, width_, height_);
        double css[4] = {};
        farm_safe_insets(css);
        const auto px = [&](double inset, double whole, int pixels) {
            return whole > 0 ? static_cast<float>(inset * pixels / whole) : 0.0f;
        };
        deviceInsets_ = {px(css[0], cssHeight, height_), px(css[2], cssHeight, height_),
                         px(css[3], cssWidth, width_), px(css[1], cssWidth, width_)};
        sizeChanged_ = false;
    }

    // Turning the phone upright puts the prompt to turn it back over the game, which is then as
    // good as hidden: a countdown must not run out behind it.
    static int onResize(int, const EmscriptenUiEvent*, void* self) {
        auto& backend = *static_cast<BrowserBackend*>(self);
        backend.sizeChanged_ = true;
        backend.covered_ = farm_page_covered() != 0;
        backend.updateAway();
        return 0;
    }

    static int onBlur(int, const EmscriptenFocusEvent*, void* self) {
        static_cast<BrowserBackend*>(self)->released_ = true;
        return 0;
    }

    static int onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        auto& backend = *static_cast<BrowserBackend*>(self);
        backend.hidden_ = event->hidden != 0;
        backend.updateAway();
        return 0;
    }

    // The player switched apps or tabs, or turned the phone upright: the loop, the clock and the
    // sound stop until the game is seen again, and what was held is let go.
    void updateAway() {
        const bool away = hidden_ || covered_;
        if (away == away_)
            return;
        away_ = away;
        if (clock_)
            clock_->setPaused(away);
        audio_.setSuspended(away);
        released_ = true;
        wentAway_ = wentAway_ || away;
        lastPresent_ = 0;
        if (away)
            emscripten_pause_main_loop();
        else
            emscripten_resume_main_loop();
    }

    GlesView view_;
    WebAudio audio_;
    BrowserInput input_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::vector<AudioSource*> sources_;
    SystemClock* clock_ = nullptr;
    ScreenInsets deviceInsets_;
    int width_ = 0;
    int height_ = 0;
    double lastPresent_ = 0;
    bool sizeChanged_ = true;
    bool released_ = false;
    bool wentAway_ = false;
    bool hidden_ = false;
    bool covered_ = false;
    bool away_ = false;
    bool metricsInstalled_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeBrowserBackend(std::string contentDir) {
    return std::make_unique<BrowserBackend>(std::move(contentDir));
}

}  // namespace engine
