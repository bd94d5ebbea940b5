// The short cross-fade a front end draws when the game scene on the stage
// changes: the last picture of the old scene fades out over the new one.
// It is presentation only (the world has already moved on), so scripts, the
// text mode and the explorer never wait for it; taps on the picture are
// refused while it runs, as they are during the other fades. The first game
// scene after the title comes in under the main scene's own fade-in.
#pragma once
#include <string>

namespace frontend {

class SceneCrossFade {
public:
    static constexpr double kSeconds = 0.15;

    // Called for every frame drawn, with the game scene it shows ("" outside
    // the main game scene); true when a cross-fade starts with this frame.
    bool frameShows(const std::string& gameScene, double now);
    // How far the new picture has come in, 0..1; 1 when no fade runs.
    double progress(double now) const;
    bool running(double now) const { return progress(now) < 1; }

private:
    std::string shown_;
    double started_ = -1;
};

}  // namespace frontend
