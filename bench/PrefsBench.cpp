// One save of the game's 83 keys through the file store: what the frame
// pays (save() in background mode) and the time until the copy is on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/prefs/FilePreferences.h"

namespace {

namespace fs = std::filesystem;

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

struct ScratchFolder {
    ScratchFolder() {
        std::random_device seed;
        path = fs::temp_directory_path() / ("escape-bench-" + std::to_string(seed()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string file() const { return (path / "save.json").string(); }
    fs::path path;
};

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

void BM_SaveUntilOnDisk(benchmark::State& state) {
    ScratchFolder folder;
    engine::Log log;
    engine::FilePreferences prefs(folder.file(), log, engine::SaveMode::Background);
    int round = 0;
    for (auto _ : state) {
        writeSavedGame(prefs, ++round);
        prefs.save();
        if (!prefs.waitUntilSaved()) {
            state.SkipWithError("a save did not reach the disk");
            break;
        }
    }
}
BENCHMARK(BM_SaveUntilOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
