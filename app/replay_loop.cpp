#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/autopilot/bot.hpp"
#include "app/commands.hpp"
#include "app/game_command.hpp"
#include "platform/ads/house_ad_install.hpp"
#include "platform/app/app.hpp"
#include "platform/backend.hpp"
#include "platform/desktop/desktop_backend.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/log.hpp"
#include "platform/log_file.hpp"
#include "platform/prefs.hpp"
#include "platform/replay/input_log.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "platform/world.hpp"

namespace farm {
namespace {

using WallClock = std::chrono::steady_clock;
// A windowed replay shows at most this many pictures a second of wall time, as the autoplay.
constexpr double kPictureSeconds = 1.0 / 60.0;

// The options a replay takes its values from the recording for, or that make no sense with it.
bool refusesOptions(const GameOptions& options) {
    const char* clash = options.record       ? "--record"
                        : options.ads        ? "--ads"
                        : options.scene      ? "--scene"
                        : options.seed       ? "--seed"
                        : options.frames     ? "--frames"
                        : options.screenshot ? "--screenshot"
                                             : nullptr;
    if (clash)
        engine::log::error(std::string("--replay: ") + clash +
                           " does not go with it; the recording says how the run went");
    return clash != nullptr;
}

// The store the replay plays on: the recorded preferences, in memory, or in the data folder
// given, which must hold none (a replay never overwrites progress).
std::unique_ptr<engine::PrefStore> replayStore(const GameOptions& options,
                                               const engine::RunStart& start) {
    std::unique_ptr<engine::PrefStore> store;
    if (!options.dataDir) {
        store = std::make_unique<engine::MemoryPrefStore>();
    } else {
        const std::filesystem::path dir = engine::resolveDataDir(options.dataDir);
        store = engine::SqlitePrefStore::open((dir / engine::prefsFileName).string());
        if (!store->entries().empty()) {
            engine::log::error("--replay: " + dir.string() +
                               " already holds preferences; a replay starts from the recorded "
                               "ones, in an empty data folder");
            return nullptr;
        }
    }
    for (const engine::PrefStore::Entry& entry : start.prefs) {
        if (const auto* number = std::get_if<std::int32_t>(&entry.value))
            store->setInt(entry.key, *number);
        else
            store->setFloat(entry.key, std::get<float>(entry.value));
    }
    return store;
}

// The console of a replay shows what the recorded run's console did: error lines, and the rest
// with --verbose. The info lines the game writes as it plays (the missing ad service of a run
// started straight in a level, among others) otherwise filled it and read as a replay that
// did nothing. With --data-dir every line also goes to the log file there, as in a run.
class ReplayConsole final : public engine::LogSink {
public:
    explicit ReplayConsole(bool verbose) : verbose_(verbose) {}
    void write(engine::LogLevel level, std::string_view line) override {
        if (level == engine::LogLevel::Error || verbose_)
            std::fprintf(stderr, "%s%.*s\n", level == engine::LogLevel::Error ? "error: " : "",
                         static_cast<int>(line.size()), line.data());
    }

private:
    bool verbose_;
};

std::string startScene(const engine::SceneManager& scenes, const engine::RunStart& start) {
    const engine::BuildList& list = scenes.buildList();
    if (start.scene && list.indexOf(*start.scene) < 0) {
        engine::log::error("--replay: the recorded scene " + *start.scene +
                           " is not in the build list (" + list.names() + ")");
        return {};
    }
    if (start.scene)
        return *start.scene;
    if (list.scenes().empty())
        engine::log::error("--replay: the build list names no scene to start with");
    return list.scenes().empty() ? std::string() : list.scenes().front().name;
}

}  // namespace

int runReplay(const CommonOptions& common, const GameOptions& options) {
    if (refusesOptions(options))
        return 2;
    ReplayConsole console(options.verbose);
    std::unique_ptr<engine::ProgramLogSink> logFile;
    if (options.dataDir)
        logFile = std::make_unique<engine::ProgramLogSink>(engine::resolveDataDir(options.dataDir),
                                                           options.verbose);
    const engine::ScopedLogSink logTo(logFile ? static_cast<engine::LogSink&>(*logFile) : console);
    std::string error;
    std::unique_ptr<engine::InputReplay> replay = engine::InputReplay::load(*options.replay, error);
    if (!replay) {
        engine::log::error("--replay: " + error);
        return 2;
    }
    std::unique_ptr<engine::PrefStore> prefs = replayStore(options, replay->start());
    if (!prefs)
        return 2;
    engine::Prefs::setStore(prefs.get());
    std::unique_ptr<engine::Backend> backend = options.headless
                                                   ? engine::makeHeadlessBackend()
                                                   : engine::makeDesktopBackend(common.contentDir);
    if (!backend->create({})) {
        engine::Prefs::setStore(nullptr);
        return 1;
    }
    int status = 0;
    {
        engine::World world(replay->clock());
        GameOptions recorded = options;
        recorded.ads = replay->start().ads;
        engine::ads::installHouseAds(world, common.contentDir, houseAdMode(recorded));
        if (replay->start().seed)
            world.app().random().setSeed(*replay->start().seed);
        engine::SceneManager scenes(world, common.contentDir);
        const std::string scene = startScene(scenes, replay->start());
        if (scene.empty()) {
            status = 2;
        } else {
            scenes.loadScene(scene);
            autopilot::BotSettings settings;
            settings.watchOnly = true;
            autopilot::Bot watcher(world, settings, stdout);
            WallClock::time_point lastPicture = WallClock::now();
            // Loop: the recorded inputs in place of the window's, the frame, sound, pictures.
            for (std::uint64_t frame = 1; frame <= replay->frames(); ++frame) {
                if (!backend->pollInput(world)) {
                    status = 1;
                    break;
                }
                replay->beforeFrame(world);
                watcher.beforeFrame();
                world.runFrame();
                backend->playAudio(world);
                if (!options.headless &&
                    std::chrono::duration<double>(WallClock::now() - lastPicture).count() >=
                        kPictureSeconds) {
                    backend->draw(world);
                    backend->present();
                    lastPicture = WallClock::now();
                }
            }
            // The recorded run ended before a frame it no longer ran, on a last look (the
            // autopilot's, when it had played its last level): so does the replay.
            if (status == 0)
                watcher.beforeFrame();
        }
    }
    backend->shutdown();
    engine::Prefs::setStore(nullptr);
    return status;
}

}  // namespace farm
