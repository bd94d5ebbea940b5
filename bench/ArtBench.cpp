// The first frame of a game scene never seen before, art included, drawn by
// the desktop renderer offscreen at 720 x 1280 (SDL's software renderer),
// entered from a scene that leads to it and was drawn first: once
// rasterising its new images in the frame (cold), once after the art
// prefetch of the scene it is entered from had the worker ready them
// (prefetched, as in play). One iteration goes through all game scenes;
// the counters are the median and the worst over them, in milliseconds.
// Built only with SDL2, SDL2_ttf and SDL2_image.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/TemplateCache.h"
#include "engine/core/Geometry.h"
#include "engine/ui/DisplayList.h"
#include "frontends/cli/Commands.h"
#include "frontends/cli/Session.h"
#include "frontends/common/Reachability.h"
#include "frontends/desktop/ArtPrefetch.h"
#include "frontends/desktop/Offscreen.h"

namespace {

double millisecondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scene that leads to `scene`, else `scene` itself.
std::string entryTo(cli::Session& session, const std::string& scene) {
    for (const std::string& from : session.navigation().scenes())
        if (auto t = session.templates().get("gameScenes/" + from)) {
            auto exits = frontend::sceneExits(*t, session.navigation());
            if (from != scene && std::find(exits.begin(), exits.end(), scene) != exits.end()) return from;
        }
    return scene;
}

// The game scenes of the built-in content.
std::vector<std::string> gameScenes() {
    cli::Session session;
    std::string error;
    return session.open({}, error) ? session.navigation().scenes() : std::vector<std::string>{};
}

bool go(cli::Session& session, const std::string& scene) {
    std::ostringstream ignored;
    std::string failure;
    return cli::runCommand(session, cli::splitCommand("goto " + scene), ignored, failure);
}

void BM_FirstFrameOfAScene(benchmark::State& state, bool prefetched) {
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const std::string& scene : gameScenes()) {
            cli::Session session;
            std::string error;
            if (!session.open({}, error) || !session.boot("main")) {
                state.SkipWithError(error.c_str());
                return;
            }
            auto canvas = desktop::OffscreenCanvas::open(int(engine::kCanvasWidth), "", session.resources(), error);
            if (!canvas) {
                state.SkipWithError(error.c_str());
                return;
            }
            // Coming from a scene that leads here, drawn (fonts open, shared art ready).
            auto draw = [&] {
                SDL_FreeSurface(
                    canvas->draw(engine::buildDisplayList(session.world(), session.pictures(), canvas->measure())));
            };
            go(session, entryTo(session, scene));
            draw();
            if (prefetched) {
                desktop::ArtPrefetch prefetch;
                prefetch.update(session, canvas->renderer(), canvas->width(), canvas->height());
                // The player looks at the scene for a while before moving on.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                draw();  // takes in what the worker drew
            }
            go(session, scene);
            times.push_back(millisecondsOf(draw));
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["scenes"] = double(times.size());
}

}  // namespace

BENCHMARK_CAPTURE(BM_FirstFrameOfAScene, cold, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstFrameOfAScene, prefetched, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
