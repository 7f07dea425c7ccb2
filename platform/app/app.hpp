#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/random.hpp"
#include "platform/app/wall_clock.hpp"

namespace engine {

struct ScreenSize {
    int width = 1280;
    int height = 720;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

// What the game asks of the application around it: the screen, keeping it awake, outgoing
// links, quitting, who the app is, random numbers and the date. Headless, requests are recorded; a
// backend installs hooks that carry them out.
class App {
public:
    // Sleep timeouts, as the platforms spell them: seconds, or one of these.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    ScreenSize screenSize() const { return screen_; }
    // Set by the backend when the window or the device orientation changes.
    void setScreenSize(ScreenSize size);

    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    // Opens the address in the platform's browser (through the hook, when one is installed);
    // every address is also kept, in order, for tests and the autopilot.
    void openUrl(std::string_view address);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void setOpenUrlHook(std::function<void(const std::string&)> hook) {
        openUrlHook_ = std::move(hook);
    }

    // The backend ends its loop after the frame in which this was asked.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // A backend that cannot quit (a web page) says so to the player and takes the request back.
    void cancelQuit() { quitRequested_ = false; }

    // The player switched to another app or tab (the window minimised, the page hidden) or came
    // back; the backend says which. Each time away is counted, so the game can put a level in
    // play on hold once per absence, on the first frame after it.
    void setInBackground(bool background) {
        if (background && !inBackground_)
            ++absences_;
        inBackground_ = background;
    }
    bool inBackground() const { return inBackground_; }
    std::uint64_t absences() const { return absences_; }

    // The store's name for the app (the store page of the app is found by it).
    const std::string& packageIdentifier() const { return packageIdentifier_; }
    void setPackageIdentifier(std::string identifier) {
        packageIdentifier_ = std::move(identifier);
    }

    Random& random() { return random_; }
    // The date of the device's calendar (the daily reward counts its days).
    WallClock& wallClock() { return wallClock_; }
    const WallClock& wallClock() const { return wallClock_; }

private:
    ScreenSize screen_;
    int sleepTimeout_ = kSystemSetting;
    std::vector<std::string> openedUrls_;
    std::function<void(const std::string&)> openUrlHook_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    std::uint64_t absences_ = 0;
    std::string packageIdentifier_ = "com.greenacre.farm";
    Random random_;
    WallClock wallClock_;
};

}  // namespace engine
