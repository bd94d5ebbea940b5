// Synthesizing the built-in sounds at the backends' rate: every clip at once
// (what a start-up that renders everything would pay) and each music track
// alone (what the first PlayBGM pays when clips render on first use). The
// `recipeBytes` counter is the size of all sound recipes in the pack.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/services/audio/SoundBank.h"
#include "tools/embed/EmbeddedContent.h"

namespace {

constexpr int kRate = 44100;

std::vector<std::string> soundIds(const engine::ResourceIndex& resources) {
    std::vector<std::string> ids;
    for (auto& name : resources.namesUnder("sounds/"))
        if (name.find('.') == std::string::npos) ids.push_back(name.substr(7));
    return ids;
}

void BM_RenderAllSounds(benchmark::State& state) {
    engine::ResourceIndex resources = embeddedContent();
    std::vector<std::string> ids = soundIds(resources);
    size_t bytes = 0;
    for (auto& id : ids) bytes += resources.find("sounds/" + id)->size();
    for (auto _ : state) {
        engine::SoundBank bank(resources, kRate);
        for (auto& id : ids) benchmark::DoNotOptimize(bank.clip(id));
    }
    state.counters["clips"] = double(ids.size());
    state.counters["recipeBytes"] = double(bytes);
}
BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);

void BM_RenderMusicTrack(benchmark::State& state, const char* id) {
    engine::ResourceIndex resources = embeddedContent();
    for (auto _ : state) {
        engine::SoundBank bank(resources, kRate);
        benchmark::DoNotOptimize(bank.clip(id));
    }
}
BENCHMARK_CAPTURE(BM_RenderMusicTrack, bgm1, "bgm1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderMusicTrack, bgm2, "bgm2")->Unit(benchmark::kMillisecond);

}  // namespace
