// Explorations of the built-in content, the whole search and the one by hint
// step: the time of the search and, as counters, the states and moves it
// found and how many times it rebuilt a state (and how many of those by a
// Continue of the saved game). One iteration: a search takes minutes, not
// microseconds. Workers: one per hardware thread.
#include <benchmark/benchmark.h>

#include <vector>

#include "authoring/ExploreSolutions.h"
#include "authoring/Explorer.h"

namespace {

void BM_ExploreBuiltInContent(benchmark::State& state, bool byHintStep) {
    authoring::SessionOptions options;
    options.language = "en";
    authoring::Session probe;
    std::string error;
    probe.open(options, error);
    std::vector<std::string> problems;
    authoring::Solutions solutions = authoring::readSolutions(probe.resources(), problems);
    authoring::ExploreLimits limits;
    // The whole search does not end by itself within a machine's memory; the
    // `complete` counter tells whether it did.
    limits.maxStates = 4'000'000;
    limits.byHintStep = byHintStep;
    for (auto _ : state) {
        authoring::Exploration e = authoring::Explorer(options, solutions, limits).run();
        size_t moves = 0;
        for (auto& s : e.states) moves += s.next.size();
        state.counters["states"] = double(e.states.size());
        state.counters["moves"] = double(moves);
        state.counters["rebuilds"] = double(e.restores);
        state.counters["byContinue"] = double(e.fastRestores);
        state.counters["complete"] = e.complete ? 1 : 0;
    }
}
BENCHMARK_CAPTURE(BM_ExploreBuiltInContent, whole, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ExploreBuiltInContent, byHintStep, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
