// A game-scene change on the real content, as a tap on a navigation arrow
// makes it: Move.OnMove instantiates the next template under the stage, its
// area script sets it up from the game state, the old scene is destroyed at
// the end of the frame and the game is saved (to the in-memory store), then
// the frame that starts the new scene's components runs. The tower's two
// views alternate (tou1 holds 40 objects).
//
// `timesLimit` compares it, in the same run, with the least such a change
// must do: allocate and free as many objects and components as the two
// templates hold, with their names.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "frontends/common/GameSession.h"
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

void BM_GameSceneChange(benchmark::State& state) {
    frontend::GameSession session;
    std::string error;
    if (!session.open({}, error) || !session.boot("main")) {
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
    auto start = Clock::now();
    for (auto _ : state) {
        move->OnMove(scenes[i++ % 2]);
        world.step(frontend::GameSession::kFrame);
    }
    double ours = std::chrono::duration<double>(Clock::now() - start).count();
    if (session.gameScene() != scenes[(i + 1) % 2]) state.SkipWithError("the stage did not follow");
    // Per change: half of both templates' objects are made and half dropped.
    double limit = limitSeconds(objects / 2, components / 2, i);
    state.counters["timesLimit"] = limit > 0 ? ours / limit : 0;
}
BENCHMARK(BM_GameSceneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
