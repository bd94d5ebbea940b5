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
// templates hold, with their names; `limitUs` is that bare time per change.
// With the autosave, the least a save costs the frame is added to it
// (`saveLimitUs`): copy the saved game's values and hand them to a sleeping
// thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/ScratchFolder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/services/prefs/PrefsFile.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/SaveFile.h"
#include "game/navigation/Move.h"

namespace {

using Clock = std::chrono::steady_clock;

size_t countNodes(const engine::TemplateNode& node, size_t& components) {
    components += node.components.size();
    size_t n = 1;
    for (auto& child : node.children) n += countNodes(child, components);
    return n;
}

// The bare work of building and dropping `objects` named objects with
// `components` components between them.
double limitSeconds(size_t objects, size_t components, int64_t rounds) {
    struct Bare {
        std::string name;
        std::vector<std::shared_ptr<int>> parts;
    };
    auto start = Clock::now();
    for (int64_t r = 0; r < rounds; ++r) {
        std::vector<std::shared_ptr<Bare>> made;
        made.reserve(objects);
        for (size_t i = 0; i < objects; ++i) {
            auto o = std::make_shared<Bare>();
            o->name = "object name " + std::to_string(i);
            if (i < components) o->parts.push_back(std::make_shared<int>(int(i)));
            made.push_back(std::move(o));
        }
        benchmark::DoNotOptimize(made.data());
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds for `rounds` hand-overs of a copy of `values` to a thread that
// sleeps until one comes; each waits, untimed, until the thread sleeps again.
double handOverSeconds(const engine::PrefEntries& values, int64_t rounds) {
    std::mutex mutex;
    std::condition_variable wake;
    engine::PrefEntries pending;
    bool waiting = false, working = false, stop = false;
    std::thread worker([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return waiting || stop; });
            if (stop) return;
            engine::PrefEntries job = std::move(pending);
            waiting = false;
            working = true;
            lock.unlock();
            job.clear();
            lock.lock();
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
    return seconds;
}

// `betweenChanges`, if any, runs untimed after each change.
void changeScenes(benchmark::State& state, const frontend::SessionOptions& options, bool autosave) {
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
    for (auto& scene : scenes) objects += countNodes(world.templates().get("gameScenes/" + scene)->root, components);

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
    double limit = limitSeconds(objects / 2, components / 2, i);
    state.counters["limitUs"] = limit / double(i) * 1e6;
    if (autosave) {
        double save = handOverSeconds(session.prefs().entries(), i);
        state.counters["saveLimitUs"] = save / double(i) * 1e6;
        limit += save;
    }
    state.counters["timesLimit"] = limit > 0 ? ours / limit : 0;
}

void BM_GameSceneChange(benchmark::State& state) { changeScenes(state, {}, false); }
BENCHMARK(BM_GameSceneChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_GameSceneChangeWithAutosave(benchmark::State& state) {
    bench::ScratchFolder folder;
    frontend::SessionOptions options;
    options.storage = frontend::saveFileStorage(folder.file());
    changeScenes(state, options, true);
}
BENCHMARK(BM_GameSceneChangeWithAutosave)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
