#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"

namespace {

namespace fs = std::filesystem;

// A preference file in a fresh temp directory (TMPDIR picks the disk), holding about as many
// entries as a played-through game does.
struct PrefsBed {
    fs::path dir;
    std::unique_ptr<engine::PrefStore> store;
    engine::PrefStore* previous = nullptr;

    PrefsBed() {
        std::string pattern = (fs::temp_directory_path() / "farm-prefs-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        store = engine::SqlitePrefStore::open((dir / engine::prefsFileName).string());
        for (const char* key : {"Coins", "UnlockedLevels", "SelectedLevel", "FirstTime",
                                "CurrentPlayer", "CurrentVehicle", "Quality", "Control"})
            store->setInt(key, 1);
        for (const char* key : {"Music", "Sound", "Sensitivity"})
            store->setFloat(key, 0.5f);
        for (int i = 0; i < 10; ++i) {
            const std::string index = std::to_string(i);
            store->setInt("PlayerUnlocked" + index, 1);
            store->setInt("VehicleUnlocked" + index, 1);
        }
        previous = engine::Prefs::setStore(store.get());
    }
    ~PrefsBed() {
        engine::Prefs::setStore(previous);
        store.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

// What every accessor of the saved progress does: a lookup in memory, no disk.
void BM_PrefRead(benchmark::State& state) {
    PrefsBed bed;
    const auto before = bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Prefs::getInt("Coins"));
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_PrefRead);

// A set that is on disk (synced) when it returns.
void BM_PrefWriteDurable(benchmark::State& state) {
    PrefsBed bed;
    std::int32_t coins = 0;
    const auto before = bench::allocationCount();
    for (auto _ : state)
        engine::Prefs::setInt("Coins", ++coins);
    bench::reportAllocations(state, before);
}
BENCHMARK(BM_PrefWriteDurable)->Unit(benchmark::kMicrosecond);

}  // namespace
