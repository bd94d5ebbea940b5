// The explore subcommand: runs the search, checks the walkthrough by
// replaying it as a script, and writes the report.
#include "frontends/cli/ExploreCommand.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "frontends/cli/ExploreReport.h"
#include "frontends/cli/Explorer.h"
#include "frontends/cli/ScriptRunner.h"

namespace cli {

namespace {

// An empty path means that file was not asked for and is not written.
struct ExploreArgs {
    std::string json, walkthrough;
    ExploreLimits limits;
    bool progress = false;
};

bool parseArgs(const std::vector<std::string>& words, ExploreArgs& a, std::string& error) {
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        bool valued = w == "--json" || w == "--walkthrough" || w == "--max-states";
        // Tested before a branch steps `i` forward, so words[++i] stays within the list.
        if (valued && i + 1 >= words.size()) {
            error = w + " needs a value";
            return false;
        }
        if (w == "--json") a.json = words[++i];
        else if (w == "--walkthrough") a.walkthrough = words[++i];
        else if (w == "--max-states") {
            char* end = nullptr;
            long n = std::strtol(words[++i].c_str(), &end, 10);
            // "abc" and "12x" leave a tail behind; an empty value leaves none but yields 0, which
            // the second test refuses.
            if (*end || n < 1) {
                error = "--max-states takes a positive number";
                return false;
            }
            a.limits.maxStates = size_t(n);
        } else if (w == "--progress") a.progress = true;
        else {
            error = "explore does not take " + w;
            return false;
        }
    }
    return true;
}

// From the ending back to the title: a short search of its own.
std::vector<std::string> wayBackToTitle(const SessionOptions& options, const Solutions& solutions,
                                        const Exploration& e, int ending) {
    // The search starts from the ending state already found in `e` and is kept to 200 states. The
    // first state showing the title gives the path; an empty result means none was reached, which
    // exploreCommand reports as a problem.
    ExploreLimits limits;
    limits.goal = "title";
    limits.maxStates = 200;
    Exploration back = Explorer(options, solutions, limits).runFrom(e, ending);
    for (size_t s = 0; s < back.states.size(); ++s)
        if (back.states[s].summary.toplevel == "title") return scriptLines(Explorer::pathTo(back, int(s)));
    return {};
}

// Replays the script on a fresh install; "" when every line holds.
std::string replay(const SessionOptions& options, const std::string& script) {
    // Works on a copy with no save path and no output streams, so the replay starts without an
    // earlier saved game and prints nothing. The content folder and the language stay as given.
    SessionOptions o = options;
    o.savePath.clear();
    o.out = nullptr;
    o.logEcho = nullptr;
    Session session;
    std::string error;
    if (!session.open(o, error) || !session.boot("splash")) return "cannot start: " + error;
    std::istringstream in(script);
    std::ostringstream out, err;
    if (runScript(session, in, "walkthrough", out, err) != 0) {
        // The trailing newlines are dropped because the text becomes the end of a single problem
        // line in the report.
        std::string failure = err.str();
        while (!failure.empty() && failure.back() == '\n') failure.pop_back();
        return failure;
    }
    return "";
}

bool writeFile(const std::string& path, const std::string& text, std::ostream& err) {
    // A file that did not open makes the write fail too, so one test of the stream after writing
    // covers both cases.
    std::ofstream file(path);
    file << text;
    if (file) return true;
    err << "escape: cannot write " << path << "\n";
    return false;
}

}  // namespace

int exploreCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
                   std::ostream& err) {
    ExploreArgs args;
    std::string error;
    if (!parseArgs(words, args, error)) {
        err << "escape: " << error << "\n";
        return 2;
    }
    // Opened only to load the content that readSolutions and analyse work on; it is not booted.
    // The save path is cleared in the copy `o`, which the search and the replay also use, so the
    // player's saved game stays out of all of them.
    Session probe;
    SessionOptions o = options;
    o.savePath.clear();
    if (!probe.open(o, error)) {
        err << "escape: " << error << "\n";
        return 1;
    }
    std::vector<std::string> fileProblems;
    Solutions solutions = readSolutions(probe.resources(), fileProblems);
    if (args.progress) args.limits.progress = &err;

    // The clock covers the search alone, not the analysis or the replay.
    auto started = std::chrono::steady_clock::now();
    Exploration e = Explorer(o, solutions, args.limits).run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ExploreReport report = analyse(e, probe.resources());
    // Problems found while reading the solutions go ahead of those from the search. They count
    // towards the exit status like the others, so a finished search can still end with 1.
    report.problems.insert(report.problems.begin(), fileProblems.begin(), fileProblems.end());
    std::string script;
    // `ending` is an index into the explored states, negative when no ending was reached. In that
    // case `script` stays empty and no walkthrough file is written, even if one was asked for.
    if (report.ending >= 0) {
        std::ostringstream s;
        s << "# The shortest way from a fresh install through the ending and back to the title,\n"
             "# found by `escape explore`.\n";
        std::vector<const Action*> path = Explorer::pathTo(e, report.ending);
        // The path holds pointers into `e.states`, so `e` must stay unchanged while it is in use.
        // The first state's own action is put in front because the replay begins at the boot,
        // before that first screen.
        path.insert(path.begin(), &e.states[0].via);  // from the boot to the first screen
        for (auto& line : scriptLines(path)) s << line << "\n";
        s << "expect toplevel ending\n";
        std::vector<std::string> back = wayBackToTitle(o, solutions, e, report.ending);
        if (back.empty()) report.problems.push_back("the ending does not lead back to the title");
        for (auto& line : back) s << line << "\n";
        s << "expect toplevel title\n";
        script = s.str();
        std::string failure = replay(o, script);
        // A failed replay is added as a problem but does not drop the script, which is still
        // written below. The replay must come before printReport for the problem to show there.
        if (!failure.empty()) report.problems.push_back("the walkthrough does not replay: " + failure);
    }

    printReport(report, out);
    out << "explore: searched in " << seconds << " s, " << e.restores << " rebuilds (" << e.fastRestores
        << " by Continue)\n";
    // Files are written after the report is printed. A failed write returns 1 at once, so the JSON
    // is not attempted when the walkthrough could not be written.
    if (!args.walkthrough.empty() && !script.empty() && !writeFile(args.walkthrough, script, err)) return 1;
    if (!args.json.empty() && !writeFile(args.json, reportJson(report).dump(2) + "\n", err)) return 1;
    return report.problems.empty() ? 0 : 1;
}

}  // namespace cli
