// The commands of a script that act like a player: taps by name, by point
// and on inventory slots, waiting, restarting the app, and expectations.
#include <cstdlib>
#include <ostream>

#include "engine/core/World.h"
#include "frontends/cli/Commands.h"
#include "frontends/cli/Expectations.h"
#include "frontends/cli/Session.h"
#include "frontends/cli/TapTargets.h"

namespace cli {

namespace {

bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

bool tapNamed(Session& s, const std::string& name, std::string& failure) {
    std::string problem;
    TapTarget target = findTapTarget(s.world(), name, problem);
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
             if (!number(l.words[1], x) || !number(l.words[2], y)) {
                 failure = "expected two numbers, got \"" + l.rest(1) + "\"";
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
             if (!number(l.words[1], seconds) || seconds < 0) {
                 failure = "expected a number of seconds, got \"" + l.words[1] + "\"";
                 return false;
             }
             s.advance(seconds);
             return true;
         }},
        {"restart", "restart             close the app and start it again (the saved game stays)", 1,
         [](Session& s, const CommandLine&, std::ostream&, std::string&) {
             s.restart();
             return true;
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
