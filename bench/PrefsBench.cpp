// One save of the game's 83 keys through the file store: what the frame
// pays (save() in background mode) and the time until the copy is on disk.
//
// `timesLimit` of the save until on disk compares it, save by save in the
// same run, with the least a durable replacement of the same bytes must do:
// write a temporary file, fsync it, rename it over the live one and fsync
// the folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BareDurableReplace.h"
#include "bench/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/services/prefs/FilePreferences.h"
#include "engine/services/prefs/PrefsFile.h"

namespace {

namespace fs = std::filesystem;
using bench::bareDurableReplace;
using bench::ScratchFolder;

// The saved game's keys: prefix, count of indexed keys (0 for a plain key), text or integer.
struct KeyGroup {
    const char* prefix;
    int count;
    bool text;
};
const KeyGroup kSavedGame[] = {
    {"status", 20, true}, {"positions", 10, false}, {"presentScene", 0, true}, {"jpn", 0, false},
    {"se", 0, false},     {"bgm", 0, false},        {"ta", 10, false},         {"po", 12, false},
    {"hi", 13, false},    {"s", 3, false},          {"pass1ok", 0, false},     {"pass2ok", 0, false},
    {"pass1", 4, false},  {"pass2", 5, false},
};

void writeSavedGame(engine::Preferences& prefs, int round) {
    int written = 0;
    for (const KeyGroup& group : kSavedGame) {
        for (int i = 0; i < (group.count ? group.count : 1); ++i) {
            std::string key = group.count ? group.prefix + std::to_string(i) : group.prefix;
            if (group.text) prefs.setString(key, round % 2 ? "got" : "naka1");
            else prefs.setInt(key, (round + i) % 10);
            ++written;
        }
    }
    if (written != 83) std::abort();
}

void BM_SaveAsTheFrameSeesIt(benchmark::State& state) {
    ScratchFolder folder;
    engine::Log log;
    engine::FilePreferences prefs(folder.file(), log, engine::SaveMode::Background);
    int round = 0;
    for (auto _ : state) {
        writeSavedGame(prefs, ++round);
        prefs.save();
    }
    if (!prefs.waitUntilSaved()) state.SkipWithError("the last save did not reach the disk");
}
BENCHMARK(BM_SaveAsTheFrameSeesIt);

using Clock = std::chrono::steady_clock;

void BM_SaveUntilOnDisk(benchmark::State& state) {
    ScratchFolder folder;
    engine::Log log;
    engine::FilePreferences prefs(folder.file(), log, engine::SaveMode::Background);
    const fs::path bare = folder.path / "bare.json";
    Clock::duration ours{}, limit{};
    int round = 0;
    for (auto _ : state) {
        writeSavedGame(prefs, ++round);
        const std::string bytes = engine::encodePrefsFile(prefs.entries());
        auto start = Clock::now();
        prefs.save();
        bool saved = prefs.waitUntilSaved();
        auto mid = Clock::now();
        bool bareSaved = bareDurableReplace(bare, bytes);
        limit += Clock::now() - mid;
        ours += mid - start;
        state.SetIterationTime(std::chrono::duration<double>(mid - start).count());
        if (!saved || !bareSaved) {
            state.SkipWithError("a save did not reach the disk");
            break;
        }
    }
    state.counters["limitUs"] = std::chrono::duration<double, std::micro>(limit).count() / double(round);
    state.counters["timesLimit"] = limit.count() > 0 ? double(ours.count()) / double(limit.count()) : 0;
}
BENCHMARK(BM_SaveUntilOnDisk)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
