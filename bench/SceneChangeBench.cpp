// A game-scene change on the real content, as a tap on a navigation arrow
// makes it: Move.OnMove instantiates the next template under the stage, its
// area script sets it up from the game state, the old scene is destroyed at
// the end of the frame and the game is saved, then the frame that starts the
// new scene's components runs. The tower's two views alternate (tou1 holds
// 40 objects). The save goes to the in-memory store (the change alone: the
// saved game's values are set, nothing is written) or, `WithAutosave`, to
// the file store of the front ends: the frame pays for its save() while the
// store's worker writes the file. A player changes scenes far more slowly
// than that write takes, so each change there waits, untimed, until the
// last one is on disk.
//
// `timesLimit` compares it, in the same run, with the least such a change
// must do: allocate and free as many objects and components as the two
// templates hold, with their names (bench/BareObjects.h); `limitUs` is that
// bare time per change.
// With the autosave, the least a save costs the frame is added to it
// (`saveLimitUs`): copy the saved game's values and wake a sleeping thread
// with them, one that writes them durably (bench/BareDurableReplace.h) and
// sleeps again, as the store's worker does: waking a thread that slept
// through a file's fsync costs the waker more than waking one that only
// dozed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/BareDurableReplace.h"
#include "bench/BareObjects.h"
#include "bench/ScratchFolder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/services/prefs/PrefsFile.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/SaveFile.h"
#include "game/navigation/Move.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds for `rounds` hand-overs of a copy of `values` to a thread that
// sleeps until one comes and writes it durably to `file`; each waits,
// untimed, until the thread sleeps again. Negative when a write failed.
double handOverSeconds(const engine::PrefEntries& values, const std::filesystem::path& file, int64_t rounds) {
    std::mutex mutex;
    std::condition_variable wake;
    engine::PrefEntries pending;
    bool waiting = false, working = false, stop = false, failed = false;
    std::thread worker([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return waiting || stop; });
            if (stop) return;
            engine::PrefEntries job = std::move(pending);
            waiting = false;
            working = true;
            lock.unlock();
            bool written = bench::bareDurableReplace(file, engine::encodePrefsFile(job));
            lock.lock();
            failed = failed || !written;
            working = false;
        }
    });
    double seconds = 0;
    for (int64_t r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        engine::PrefEntries copy = values;
        {
            std::lock_guard<std::mutex> lock(mutex);
            pending = std::move(copy);
            waiting = true;
        }
        wake.notify_one();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        for (bool busy = true; busy;) {
            std::lock_guard<std::mutex> lock(mutex);
            busy = waiting || working;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    wake.notify_one();
    worker.join();
    return failed ? -1 : seconds;
}

// `autosaveFolder`, when given, holds the file store's save and the limit's bare one.
void changeScenes(benchmark::State& state, const frontend::SessionOptions& options,
                  const bench::ScratchFolder* autosaveFolder) {
    const bool autosave = autosaveFolder != nullptr;
    frontend::GameSession session;
    std::string error;
    if (!session.open(options, error) || !session.boot("main")) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return;
    }
    session.advance(1.0);
    engine::World& world = session.world();
    auto moveObject = world.find("Move");
    engine::Ref<Move> move = moveObject ? moveObject->getComponent<Move>() : engine::Ref<Move>();
    if (!move) {
        state.SkipWithError("no Move component");
        return;
    }
    const std::string scenes[] = {"tou1", "tou2"};
    size_t objects = 0, components = 0;
    for (auto& scene : scenes) {
        auto t = world.templates().get("gameScenes/" + scene);
        objects += t->objects;
        components += t->components;
    }

    int64_t i = 0;
    double ours = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        move->OnMove(scenes[i++ % 2]);
        world.step(frontend::GameSession::kFrame);
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ours += seconds;
        // A player changes scenes far more slowly than the file is written:
        // each save finds the store's worker asleep. Spinning rather than
        // sleeping meanwhile keeps this thread on its core with its caches.
        if (autosave)
            while (session.prefs().writing()) session.prefs().poll();
    }
    if (session.gameScene() != scenes[(i + 1) % 2]) state.SkipWithError("the stage did not follow");
    if (!session.flush()) state.SkipWithError("the last save did not reach the disk");
    // Per change: half of both templates' objects are made and half dropped.
    double limit = bench::bareObjectsSeconds(objects / 2, components / 2, i);
    state.counters["limitUs"] = limit / double(i) * 1e6;
    if (autosave) {
        double save = handOverSeconds(session.prefs().entries(), autosaveFolder->path / "bare.json", i);
        if (save < 0) {
            state.SkipWithError("the bare write of the limit failed");
            return;
        }
        state.counters["saveLimitUs"] = save / double(i) * 1e6;
        limit += save;
    }
    state.counters["timesLimit"] = limit > 0 ? ours / limit : 0;
}

void BM_GameSceneChange(benchmark::State& state) { changeScenes(state, {}, nullptr); }
BENCHMARK(BM_GameSceneChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_GameSceneChangeWithAutosave(benchmark::State& state) {
    bench::ScratchFolder folder;
    frontend::SessionOptions options;
    options.storage = frontend::saveFileStorage(folder.file());
    changeScenes(state, options, &folder);
}
BENCHMARK(BM_GameSceneChangeWithAutosave)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
