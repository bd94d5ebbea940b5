// Instantiating and destroying a template of 40 objects with pictures and
// labels, as a game-scene change does, then stepping the frame that
// carries out the destruction.
//
// `timesLimit` compares it, in the same run, with the least that must be
// done: allocate and free as many named objects and components
// (bench/BareObjects.h); `limitUs` is that bare time per tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BareObjects.h"
#include "engine/content/ResourceIndex.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/services/audio/RecordingAudio.h"
#include "engine/services/platform/Platform.h"
#include "engine/services/prefs/MemoryPreferences.h"
#include "engine/ui/RegisterUi.h"

namespace {

// A root, 13 panels with a picture, and under each a picture and a label: 40 objects.
std::string fortyObjectTemplate() {
    std::string panels;
    for (int i = 0; i < 13; ++i) {
        std::string n = std::to_string(i);
        if (i) panels += ",";
        panels += R"({"name":"panel)" + n + R"(","rect":[10,)" + std::to_string(i * 90) +
                  R"(,700,80],"components":[{"type":"Picture","color":"#336699"}],"children":[)" +
                  R"({"name":"icon)" + n + R"(","rect":[0,0,80,80],"components":[{"type":"Picture","shape":"round"}]},)" +
                  R"({"name":"label)" + n + R"(","rect":[90,0,600,80],"components":[{"type":"Label","text":"ラベル)" + n +
                  R"(","textEn":"label )" + n + R"("}]}]})";
    }
    return R"({"name":"tree","components":[{"type":"Picture"}],"children":[)" + panels + "]}";
}

struct BenchWorld {
    BenchWorld() {
        engine::registerUiTypes(types);
        resources.add("bench/tree.json", fortyObjectTemplate());
    }
    engine::TypeRegistry types;
    engine::ResourceIndex resources;
    engine::Log log;
    engine::MemoryPreferences prefs;
    engine::RecordingAudio audio;
    engine::Platform platform;
    engine::Locale locale;
    engine::World world{types, resources, engine::Services{&log, &prefs, &audio, nullptr, &platform, &locale}};
};

// framesAlive 0: destroyed in the frame it was made; 1: started and drawn
// for a frame first, as a game scene replaced on the stage is.
void instantiateAndDestroy(benchmark::State& state, int framesAlive) {
    BenchWorld bench;
    engine::World& world = bench.world;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto tree = world.instantiate("bench/tree", world.sceneRoot());
        if (!tree) {
            state.SkipWithError("the template did not instantiate");
            break;
        }
        for (int i = 0; i < framesAlive; ++i) world.step(1.0 / 60.0);
        world.destroy(tree);
        world.step(1.0 / 60.0);
    }
    double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!bench.log.lines().empty()) {
        state.SkipWithError(bench.log.lines().front().text.c_str());
        return;
    }
    auto t = world.templates().get("bench/tree");
    double limit = bench::bareObjectsSeconds(t->objects, t->components, int64_t(state.iterations()));
    state.counters["limitUs"] = limit / double(state.iterations()) * 1e6;
    state.counters["timesLimit"] = limit > 0 ? ours / limit : 0;
}

void BM_InstantiateAndDestroyFortyObjects(benchmark::State& state) { instantiateAndDestroy(state, 0); }
BENCHMARK(BM_InstantiateAndDestroyFortyObjects);

void BM_FortyObjectsLiveOneFrame(benchmark::State& state) { instantiateAndDestroy(state, 1); }
BENCHMARK(BM_FortyObjectsLiveOneFrame);

}  // namespace
