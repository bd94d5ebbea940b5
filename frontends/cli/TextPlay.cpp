// The play loop: describe, read a line, act, let the virtual clock move on.
#include "frontends/cli/TextPlay.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include "engine/runtime/World.h"
#include "engine/core/Log.h"
#include "frontends/cli/Commands.h"
#include "frontends/common/ScreenText.h"
#include "frontends/cli/Session.h"

namespace cli {

namespace {

// Virtual seconds that pass after each action, so that animations move on.
const double kStep = 0.5;
// A fade that never finishes (a broken scene name) is given up on here.
const double kFadeLimit = 30;
// `w` without seconds waits this long for the screen to change, or while a
// timed event is under way until the next thing happens.
const double kWaitLimit = 1;
const double kTimedWaitLimit = 120;

const char* const kHelp =
    "  NUMBER       tap that control\n"
    "  w [SECONDS]  wait; without seconds until the screen changes (while something is\n"
    "               happening until the next thing happens, else at most 1 s)\n"
    "  q            quit (the game is saved)\n"
    "  help         this list\n"
    "  :COMMAND     a script command, such as :expect scene naka1, or a debug command,\n"
    "               such as :goto naka1, :give 3 or :reload (see below)\n";

// Fades and the splash run to their end, so that every screen shown can be acted on.
void settle(Session& s) {
    for (double t = 0; s.fading() && t < kFadeLimit; t += Session::kFrame) s.frame();
}

void waitForChange(Session& s) {
    frontend::Screen screen = frontend::describeScreen(s);
    std::string before = frontend::formatScreen(screen);
    double limit = screen.happening ? kTimedWaitLimit : kWaitLimit;
    for (double t = 0; t < limit; t += Session::kFrame) {
        s.frame();
        if (frontend::formatScreen(frontend::describeScreen(s)) != before) return;
    }
}

// Errors the engine logged since the last look, so that a broken scene is
// never just an empty screen.
void reportErrors(Session& s, size_t& seen, std::ostream& out) {
    const auto& lines = s.log().lines();
    for (; seen < lines.size(); ++seen)
        if (lines[seen].level == engine::LogLevel::Error) out << "error: " << lines[seen].text << "\n";
}

bool isNumber(const std::string& word) { return word.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

std::string playHelp() { return std::string(kHelp) + "after \":\":\n" + commandUsage(); }

int playText(Session& session, std::istream& in, std::ostream& out) {
    size_t logSeen = 0;
    settle(session);
    reportErrors(session, logSeen, out);
    frontend::Screen screen = frontend::describeScreen(session);
    out << frontend::formatScreen(screen);
    std::string text;
    while (out << "> " << std::flush && std::getline(in, text)) {
        CommandLine line = splitCommand(text);
        if (line.words.empty()) {
            out << frontend::formatScreen(screen);
            continue;
        }
        const std::string& word = line.words[0];
        if (word == "q" || word == "quit") break;
        if (word == "help" || word == "?") {
            out << playHelp();
            continue;
        }
        if (word[0] == ':') {
            std::string failure;
            if (!runCommand(session, splitCommand(line.text.substr(line.text.find(':') + 1)), out, failure))
                out << failure << "\n";
            session.advance(kStep);
        } else if (word == "w" || word == "wait") {
            char* end = nullptr;
            double seconds = line.words.size() > 1 ? std::strtod(line.words[1].c_str(), &end) : 0;
            if (line.words.size() > 1 && (*end || seconds < 0)) {
                out << "w takes a number of seconds\n";
                continue;
            }
            if (line.words.size() > 1) session.advance(seconds);
            else waitForChange(session);
        } else if (isNumber(word)) {
            size_t choice = std::strtoul(word.c_str(), nullptr, 10);
            if (choice < 1 || choice > screen.targets.size()) {
                out << "there is no control " << word << "\n";
                continue;
            }
            const frontend::TapTarget& target = screen.targets[choice - 1];
            session.world().queueTap(target.point.x, target.point.y);
            session.frame();
            session.advance(kStep);
        } else {
            out << "unknown command \"" << word << "\"; type help\n";
            continue;
        }
        settle(session);
        reportErrors(session, logSeen, out);
        screen = frontend::describeScreen(session);
        out << frontend::formatScreen(screen);
    }
    out << "\n";
    // The last save before quitting: its failure is the player's to know.
    session.flush();
    reportErrors(session, logSeen, out);
    return 0;
}

}  // namespace cli
