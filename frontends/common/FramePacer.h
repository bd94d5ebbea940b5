// How long a front end may sleep before its next frame. While the picture
// changes, or something in the world animates, it runs at the frame rate;
// otherwise it waits for input or the world's next timed event, and a still
// game with nothing pending waits for input alone: no wake-ups at all.
#pragma once
#include <limits>

#include "engine/ui/DisplayList.h"

namespace engine {
class World;
}

namespace frontend {

class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    // While something animates, a longer real gap (a suspended laptop, a
    // dragged window) is stepped as this much, so a fade does not jump to its
    // end. After a still wait the clock catches up in one step: the wait
    // ended at the next timed event, which must then be due.
    static constexpr double kLongestStep = 0.25;

    // Takes the frame's display list; true when it differs from the last one.
    bool frameDrawn(const engine::DisplayList& list);
    bool animating() const { return animating_; }
    // Seconds to wait for input before the next frame: kForever when the
    // world is still and nothing is due.
    double waitSeconds(engine::World& world);
    // The clock step for `elapsed` seconds of real time since the last frame.
    double stepFor(double elapsed) const;

private:
    engine::DisplayList last_;
    bool animating_ = true;
    bool still_ = false;  // the last wait asked for no frame at the frame rate
};

bool sameDisplayList(const engine::DisplayList& a, const engine::DisplayList& b);

}  // namespace frontend
