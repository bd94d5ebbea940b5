// The commands of a script that act like a player: taps by name, by point
// and on inventory slots, waiting, restarting the app, and expectations.
#include <algorithm>
#include <ostream>

#include "engine/runtime/World.h"
#include "frontends/cli/Commands.h"
#include "frontends/cli/Expectations.h"
#include "frontends/cli/Session.h"
#include "frontends/common/TapTargets.h"

namespace cli {

namespace {

// The longest wait a script may ask for: eleven days of virtual time.
constexpr double kLongestWait = 1e6;

// The first minute of a wait runs frame by frame, as a device would. Beyond
// it, whenever nothing is animating, the clock jumps to the next timed event
// (or the end) in one step, so that a wait of days ends at once.
void waitFor(Session& s, double seconds) {
    constexpr double kExactSeconds = 60;
    engine::World& world = s.world();
    double end = world.now() + seconds;
    s.advance(std::min(seconds, kExactSeconds));
    while (world.now() < end - 1e-9) {
        double step = std::min(Session::kFrame, end - world.now());
        if (!s.fading()) {
            double until = end;
            if (auto due = world.scheduler().nextDue()) until = std::min(until, *due);
            step = std::max(step, until - world.now());
        }
        world.step(step);
    }
}

// A picture's name becomes a file name: nothing that could lead out of its folder.
bool pictureName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

bool tapNamed(Session& s, const std::string& name, std::string& failure) {
    std::string problem;
    frontend::TapTarget target = frontend::findTapTarget(s.world(), name, problem);
    if (!target.object) {
        failure = "expected " + name + " to be tappable, got: " + problem;
        return false;
    }
    s.world().queueTap(target.point.x, target.point.y);
    s.frame();
    return true;
}

}  // namespace

const std::vector<Command>& scriptCommands() {
    static const std::vector<Command> table = {
        {"tap", "tap NAME            tap an object (name or path) as a finger would", 2,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             return tapNamed(s, l.words[1], failure);
         }},
        {"tapat", "tapat X Y           tap the canvas (720 x 1280) at a point", 3,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             double x, y;
             if (l.words.size() > 3 || !parseNumber(l.words[1], x) || !parseNumber(l.words[2], y) || x < 0 ||
                 y < 0 || x > engine::kCanvasWidth || y > engine::kCanvasHeight) {
                 failure = "expected a point on the 720 x 1280 canvas, got \"" + l.rest(1) + "\"";
                 return false;
             }
             s.world().queueTap(float(x), float(y));
             s.frame();
             return true;
         }},
        {"slot", "slot N              tap the object iconN (play lists it as slot N+1)", 2,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             return tapNamed(s, "icon" + l.words[1], failure);
         }},
        {"wait", "wait SECONDS        let the virtual clock run", 2,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             double seconds;
             if (l.words.size() > 2 || !parseNumber(l.words[1], seconds) || seconds < 0 || seconds > kLongestWait) {
                 failure = "expected a number of seconds from 0 to 1000000, got \"" + l.rest(1) + "\"";
                 return false;
             }
             waitFor(s, seconds);
             return true;
         }},
        {"restart", "restart             close the app and start it again (the saved game stays)", 1,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             if (!noArguments(l, failure)) return false;
             s.restart();
             return true;
         }},
        {"snapshot", "snapshot NAME       with run --snapshots DIR: the screen as DIR/NAME.png", 2,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             const std::string& name = l.words[1];
             if (l.words.size() > 2 || !pictureName(name)) {
                 failure = "expected a picture name of letters, digits, _ and -, got \"" + l.rest(1) + "\"";
                 return false;
             }
             return !s.snapshots || s.snapshots->write(s, name, failure);
         }},
        {"expect", "expect WHAT ...     scene NAME | toplevel NAME | visible NAME | hidden NAME |\n"
                   "                      log TEXT | saved KEY VALUE | item N STATUS",
         3,
         [](Session& s, const CommandLine& l, std::ostream&, std::string& failure) {
             return checkExpectation(s, l, failure);
         }},
    };
    return table;
}

}  // namespace cli
