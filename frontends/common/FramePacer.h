// How long a front end may sleep before its next frame. While the picture
// changes it runs at the frame rate; once a frame has changed nothing, it
// waits for input, the world's next timed event, or a short idle limit, so
// that an idle game costs a few wake-ups a second instead of a busy loop.
// The idle limit keeps per-frame countdowns that draw nothing new (a logo
// held on screen) moving.
#pragma once
#include "engine/ui/DisplayList.h"

namespace engine {
class World;
}

namespace frontend {

class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kIdleSeconds = 0.2;
    // A longer real gap (a suspended laptop, a dragged window) is stepped as
    // this much, so a fade does not jump to its end.
    static constexpr double kLongestStep = 0.25;

    // Takes the frame's display list; true when it differs from the last one.
    bool frameDrawn(const engine::DisplayList& list);
    bool animating() const { return animating_; }
    // Seconds to wait for input before the next frame.
    double waitSeconds(engine::World& world) const;
    // The clock step for `elapsed` seconds of real time.
    static double stepFor(double elapsed);

private:
    engine::DisplayList last_;
    bool animating_ = true;
};

bool sameDisplayList(const engine::DisplayList& a, const engine::DisplayList& b);

}  // namespace frontend
