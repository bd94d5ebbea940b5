/*
 * Compares each frame's display list with the last one to set how long to sleep and how far to
 * step the clock. `frameDrawn` leaves its verdict in `animating_`. `waitSeconds` reads that and
 * sets `still_`, which `stepFor` then uses, so they are called in this order.
 */
#include "frontends/common/FramePacer.h"

#include <algorithm>

#include "engine/runtime/World.h"

namespace frontend {

namespace {

bool sameRect(const engine::RectF& a, const engine::RectF& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// `object` is not compared, so a change of it alone is no new picture.
bool sameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a.kind == b.kind && sameRect(a.rect, b.rect) && a.color == b.color && a.shape == b.shape &&
           a.text == b.text && a.size == b.size && a.align == b.align && a.image == b.image;
}

}  // namespace

bool sameDisplayList(const engine::DisplayList& a, const engine::DisplayList& b) {
    return std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), sameCommand);
}

bool FramePacer::frameDrawn(const engine::DisplayList& list) {
    animating_ = !sameDisplayList(list, last_);
    if (animating_) last_ = list;
    return animating_;
}

double FramePacer::waitSeconds(engine::World& world) {
    still_ = false;
    if (animating_) return kFrameSeconds;
    std::optional<double> due = world.nextFrameDue();
    still_ = !due || *due > world.now();
    if (!due) return kForever;
    // Due now (a fade in progress) or overdue: the next frame, at the frame rate.
    return std::max(*due - world.now(), kFrameSeconds);
}

double FramePacer::stepFor(double elapsed) const {
    // After a still wait, 0.5 s elapsed is stepped whole; otherwise it is cut to 0.25.
    return still_ ? std::max(elapsed, 0.0) : std::clamp(elapsed, 0.0, kLongestStep);
}

}  // namespace frontend
