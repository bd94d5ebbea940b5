// Explorations of the built-in content on two workers (the explorer's
// default), the whole search from a new game (some ten minutes) and the one
// by hint step (seconds), each to its end: the
// time of the search and, as counters, the states it found and searched,
// states searched per second, the places searched (a state and the game
// scenes its player walks to freely: the work of the search) and per
// second, the moves, how many times it rebuilt a state
// (and how many of those by a Continue of the saved game) and the peak
// resident memory of the process. One iteration: a search takes minutes, not
// microseconds; run one at a time (--benchmark_filter) for a peak memory of
// its own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

#include "authoring/ExploreSolutions.h"
#include "authoring/Explorer.h"

namespace {

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void BM_ExploreBuiltInContent(benchmark::State& state, bool byHintStep) {
    authoring::SessionOptions options;
    options.language = "en";
    authoring::Session probe;
    std::string error;
    probe.open(options, error);
    std::vector<std::string> problems;
    authoring::Solutions solutions = authoring::readSolutions(probe.resources(), problems);
    authoring::ExploreLimits limits;
    limits.byHintStep = byHintStep;
    for (auto _ : state) {
        authoring::Exploration e = authoring::Explorer(options, solutions, limits).run();
        size_t moves = 0, searched = 0, places = 0;
        for (auto& s : e.states) {
            moves += s.next.size();
            searched += s.expanded;
            if (s.expanded) places += s.members.size();
        }
        state.counters["states"] = double(e.states.size());
        state.counters["searched"] = double(searched);
        state.counters["searchedPerSecond"] = benchmark::Counter(double(searched), benchmark::Counter::kIsRate);
        state.counters["places"] = double(places);
        state.counters["placesPerSecond"] = benchmark::Counter(double(places), benchmark::Counter::kIsRate);
        state.counters["moves"] = double(moves);
        state.counters["rebuilds"] = double(e.restores);
        state.counters["byContinue"] = double(e.fastRestores);
        state.counters["complete"] = e.complete ? 1 : 0;
    }
    state.counters["peakRssMB"] = peakResidentMegabytes();
}
BENCHMARK_CAPTURE(BM_ExploreBuiltInContent, whole, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ExploreBuiltInContent, byHintStep, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
