// A still game: the main game scene a few seconds after it appeared, nothing
// moving and no timed event pending. The front ends run no frame then (see
// FramePacer); what one would cost is measured here all the same, since a
// tap's frame pays it too.
//
// `timesLimit` compares the idle step with its goal of 1 us.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/ui/DisplayList.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/GlyphWidths.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kIdleStepGoalSeconds = 1e-6;

bool openStillGame(benchmark::State& state, frontend::GameSession& session) {
    std::string error;
    if (!session.open({}, error) || !session.boot("main")) {
        state.SkipWithError(("the game did not start: " + error).c_str());
        return false;
    }
    session.advance(5.0);
    return true;
}

void BM_IdleStep(benchmark::State& state) {
    frontend::GameSession session;
    if (!openStillGame(state, session)) return;
    engine::World& world = session.world();
    auto start = Clock::now();
    for (auto _ : state) world.step(frontend::GameSession::kFrame);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (world.nextFrameDue()) state.SkipWithError("the game scene is not still");
    state.counters["timesLimit"] = seconds / double(state.iterations()) / kIdleStepGoalSeconds;
}
BENCHMARK(BM_IdleStep);

// What a frame of a front end spends after its step: the display list of the
// still scene, its labels wrapped with the desktop's glyph widths by a layout
// kept across frames, as the front ends keep theirs. `timesRelayout` is the
// ratio, in the same run, to as many builds that lay every text out anew
// (what each frame cost before labels kept their lines); `relayoutUs` is the
// time of one such build.
void BM_StillSceneDisplayList(benchmark::State& state) {
    frontend::GameSession session;
    if (!openStillGame(state, session)) return;
    frontend::GlyphWidths widths([](const std::string& c) { return c.size() > 1 ? 28.0f : 14.0f; });
    engine::TextLayout layout(widths.measure());
    auto build = [&](const engine::TextLayout& with) {
        engine::DisplayList list = engine::buildDisplayList(session.world(), session.pictures(), with);
        benchmark::DoNotOptimize(list.commands.data());
    };
    auto start = Clock::now();
    for (auto _ : state) build(layout);
    double kept = std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    for (int64_t i = 0; i < state.iterations(); ++i) build(engine::TextLayout(widths.measure()));
    double anew = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["timesRelayout"] = anew > 0 ? kept / anew : 0;
    state.counters["relayoutUs"] = anew / double(state.iterations()) * 1e6;
}
BENCHMARK(BM_StillSceneDisplayList)->Unit(benchmark::kMicrosecond);

}  // namespace
