// How much faster than real time the autopilot plays a build's first level, headless: one
// iteration loads the build's first scene and lets the bot play until the first level is done.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/autopilot/bot.hpp"
#include "platform/log.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/world.hpp"

namespace {

class QuietLog final : public engine::LogSink {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// Beyond this the bot is lost, and the run says so rather than going on.
constexpr double kMostPlaySeconds = 30 * 60;

// Seconds of play of one first level on a fresh install; negative when the bot did not finish.
double playFirstLevel(const std::string& contentDir, std::FILE* lines) {
    engine::MemoryPrefStore store;  // a fresh install, and no disk writes in the measurement
    engine::PrefStore* previous = engine::Prefs::setStore(&store);
    double played = -1;
    {
        engine::World world(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
        engine::SceneManager scenes(world, contentDir);
        scenes.loadScene(scenes.buildList().scenes().front().name);
        farm::autopilot::BotSettings settings;
        settings.levels = 1;
        farm::autopilot::Bot bot(world, settings, lines);
        farm::autopilot::BotState state = farm::autopilot::BotState::Playing;
        while (state == farm::autopilot::BotState::Playing &&
               world.time().realTime < kMostPlaySeconds) {
            state = bot.beforeFrame();
            world.runFrame();
        }
        if (state == farm::autopilot::BotState::Finished)
            played = world.time().realTime;
    }
    engine::Prefs::setStore(previous);
    return played;
}

void playBuild(benchmark::State& state, const std::string& contentDir) {
    QuietLog quiet;
    engine::LogSink* previous = engine::log::setSink(&quiet);
    std::FILE* lines = std::tmpfile();
    double played = 0;
    for (auto _ : state) {
        const double seconds = playFirstLevel(contentDir, lines);
        if (seconds < 0) {
            state.SkipWithError("the autopilot did not finish the first level");
            break;
        }
        played += seconds;
    }
    std::fclose(lines);
    engine::log::setSink(previous);
    state.counters["s of play"] = benchmark::Counter(
        played / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
    // Seconds of play per second of wall time: how many times faster than real time.
    state.counters["x real time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

// The shipped build: from its first scene to the end of the first level.
void BM_AutoplayShippedFirstLevel(benchmark::State& state) {
    playBuild(state, FARM_CONTENT_DIR);
}
BENCHMARK(BM_AutoplayShippedFirstLevel)->Unit(benchmark::kMillisecond);

// The autopilot's own two-by-two field.
void BM_AutoplayTestFieldLevel(benchmark::State& state) {
    playBuild(state, std::string(FARM_TEST_DATA_DIR) + "/autopilot");
}
BENCHMARK(BM_AutoplayTestFieldLevel)->Unit(benchmark::kMillisecond);

}  // namespace
