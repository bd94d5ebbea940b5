// The search's progress line (see ExploreProgress.h).
#include "authoring/ExploreProgress.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace authoring {

namespace {

using Clock = std::chrono::steady_clock;

// A terminal's line is worth rewriting a few times a second; a log's every few seconds.
const double kInPlaceEvery = 0.25, kPlainEvery = 5.0;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

ExploreProgress::ExploreProgress(std::ostream* out, bool inPlace)
    : out_(out), inPlace_(inPlace), started_(Clock::now()), lastShown_(started_) {}

std::string ExploreProgress::duration(double seconds) {
    char text[32];
    if (seconds < 60) std::snprintf(text, sizeof text, "%.1f s", seconds);
    else std::snprintf(text, sizeof text, "%d min %02d s", int(seconds / 60), int(std::fmod(seconds, 60)));
    return text;
}

std::string ExploreProgress::line(const ProgressFigures& f, double elapsed) {
    double rate = elapsed > 0 ? double(f.searched) / elapsed : 0;
    std::string out = "explore: " + std::to_string(f.found) + " states, " + std::to_string(f.searched) +
                      " searched (" + std::to_string(long(std::lround(rate))) + "/s), queue " +
                      std::to_string(f.queued) + ", " + duration(elapsed);
    // What is left is unknown until the queue runs dry: the estimate is how
    // long the states already waiting take at this pace.
    if (rate > 0 && f.queued > 0) out += ", queue done in ~" + duration(double(f.queued) / rate);
    if (!f.note.empty()) out += ", " + f.note;
    return out;
}

void ExploreProgress::show(const ProgressFigures& figures) {
    Clock::time_point now = Clock::now();
    std::string text = line(figures, secondsBetween(started_, now));
    // "\r" and clearing to the end of the line: a shorter line leaves nothing behind.
    if (inPlace_) *out_ << "\r" << text << "\x1b[K" << std::flush;
    else *out_ << text << "\n";
    lastShown_ = now;
    shown_ = true;
}

void ExploreProgress::update(const ProgressFigures& figures) {
    if (!out_) return;
    if (secondsBetween(lastShown_, Clock::now()) >= (inPlace_ ? kInPlaceEvery : kPlainEvery)) show(figures);
}

void ExploreProgress::finish(const ProgressFigures& figures) {
    if (!out_ || !shown_) return;
    show(figures);
    if (inPlace_) *out_ << "\n";
}

}  // namespace authoring
