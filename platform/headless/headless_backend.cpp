#include "platform/headless/headless_backend.hpp"

namespace engine {
namespace {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds) : frameSeconds_(frameSeconds) {}

    const char* name() const override { return "headless"; }
    bool create(const WindowSettings&) override { return true; }
    std::unique_ptr<Clock> createClock() override {
        return std::make_unique<VirtualClock>(frameSeconds_);
    }
    // Nobody is at the keyboard: input comes from whatever drives the run (tests, autopilot)
    // straight into the engine.
    bool pollInput(World&) override { return true; }
    // Silent by design: audio sources keep their own state, nothing is mixed.
    void playAudio(World&) override {}
    void draw(World&) override {}
    void present() override {}
    bool writeScreenshot(const std::string&) override {
        noScreenshot_.say();
        return false;
    }
    void shutdown() override {}

private:
    double frameSeconds_;
    NoticeOnce noScreenshot_{"headless: nothing is drawn, so no screenshot is written"};
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(double frameSeconds) {
    return std::make_unique<HeadlessBackend>(frameSeconds);
}

}  // namespace engine
