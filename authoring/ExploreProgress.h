// How a long search is getting on: states found and searched, states
// searched per second, the queue still to search, the time so far and how
// long the queue would take at the present pace. On a terminal one line is
// rewritten in place a few times a second; elsewhere (a log, CI) a plain
// line every few seconds.
#pragma once
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace authoring {

struct ProgressFigures {
    size_t found = 0;     // states known
    size_t searched = 0;  // states expanded
    size_t queued = 0;    // states waiting to be expanded
    std::string note;     // e.g. "hint step 3"
};

class ExploreProgress {
public:
    ExploreProgress(std::ostream* out, bool inPlace);
    // Shows the figures if it is time to.
    void update(const ProgressFigures& figures);
    // Shows the last figures and, on a terminal, ends the line.
    void finish(const ProgressFigures& figures);

    // "12.3 s", "4 min 05 s".
    static std::string duration(double seconds);
    // The line itself, for figures at `elapsed` seconds.
    static std::string line(const ProgressFigures& figures, double elapsed);

private:
    void show(const ProgressFigures& figures);

    std::ostream* out_;
    bool inPlace_;
    std::chrono::steady_clock::time_point started_, lastShown_;
    bool shown_ = false;
};

}  // namespace authoring
