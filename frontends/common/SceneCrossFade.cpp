/*
 * Turns the scene name of each drawn frame into a timed ramp; a change from or to an empty name
 * starts no fade.
 */
#include "frontends/common/SceneCrossFade.h"

#include <algorithm>

namespace frontend {

bool SceneCrossFade::frameShows(const std::string& gameScene, double now) {
    bool starts = !shown_.empty() && !gameScene.empty() && gameScene != shown_;
    shown_ = gameScene;
    if (starts) started_ = now;
    return starts;
}

double SceneCrossFade::progress(double now) const {
    if (started_ < 0) return 1;
    return std::clamp((now - started_) / kSeconds, 0.0, 1.0);
}

}  // namespace frontend
