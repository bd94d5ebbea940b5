// The explore subcommand: runs the search, checks the walkthrough by
// replaying it as a script, and writes the report.
#include "authoring/ExploreCommand.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>

#include <unistd.h>

#include "authoring/ExploreReport.h"
#include "authoring/ExploreWays.h"
#include "authoring/Explorer.h"
#include "frontends/cli/ScriptRunner.h"
#include "frontends/common/CommandLine.h"

namespace authoring {

namespace {

// What the command line sets. An empty path means that the file is not written; `limits` goes to
// the main search as it stands.
struct ExploreArgs {
    std::string json, walkthrough;
    ExploreLimits limits;
    bool progress = false;
};

// A count of one or more, for --max-states and --jobs.
std::function<bool(const std::string&, std::string&)> positive(const std::string& name,
                                                                std::function<void(long)> into) {
    // The lambda copies `name` and `into` because the option table calls it after this function
    // has returned.
    return [name, into](const std::string& value, std::string& error) {
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12x" leaves `end` on the x and is
        // refused; "0" and "-3" parse but fail the range test.
        if (value.empty() || *end || n < 1) {
            error = name + " takes a positive number";
            return false;
        }
        into(n);
        return true;
    };
}

bool parseArgs(const std::vector<std::string>& words, ExploreArgs& a, std::string& error) {
    frontend::OptionTable table;
    table.text("--json", a.json)
        .text("--walkthrough", a.walkthrough)
        .value("--max-states", positive("--max-states", [&a](long n) { a.limits.maxStates = size_t(n); }))
        .value("--jobs", positive("--jobs", [&a](long n) { a.limits.jobs = unsigned(n); }))
        .flag("--progress", [&a] { a.progress = true; })
        .flag("--by-hint-step", [&a] { a.limits.byHintStep = true; })
        .flag("--plain", [&a] { a.limits.freeMovesAsOne = false; });
    // words[0] is the command itself, so the options start at 1.
    for (size_t i = 1; i < words.size(); ++i) {
        frontend::OptionTable::Took took = table.take(words, i, error);
        if (took == frontend::OptionTable::Took::Failed) return false;
        if (took == frontend::OptionTable::Took::No) {
            error = "explore does not take " + words[i];
            return false;
        }
    }
    return true;
}

// From the ending back to the title: a short search of its own.
std::vector<const Action*> wayBackToTitle(const Exploration& back) {
    // `ways` is gone on return, but the actions are still needed by the caller, which keeps `back`
    // alive while it plays them.
    const ExploreWays ways(back);
    for (int p : ways.byDistance())
        if (back.states[ways.stateOf(p)].summary.toplevel == "title") return ways.wayTo(p);
    return {};
}

// The play and the replay must neither touch the caller's save nor mix their output with the
// report, so they run on a copy of the options without save path, output and log echo.
SessionOptions quiet(const SessionOptions& options) {
    SessionOptions o = options;
    o.savePath.clear();
    o.out = nullptr;
    o.logEcho = nullptr;
    return o;
}

// Plays the actions on a fresh install, collecting them as `run` lines (the
// slot that each "select" taps is the one the item sits in on this play).
bool playActions(const SessionOptions& options, const std::vector<const Action*>& actions,
                 std::vector<std::string>& lines, std::string& failure) {
    // `lines` gets exactly one entry for each action line that ran. With the inventory positions
    // at {7, 1, 4}, "select 4" is recorded as "slot 2".
    Session session;
    if (!session.open(quiet(options), failure) || !session.boot("splash")) return false;
    for (const Action* a : actions)
        if (!runLines(session, a->lines, failure, &lines)) return false;
    return true;
}

// Replays the script on a fresh install; "" when every line holds.
std::string replay(const SessionOptions& options, const std::string& script) {
    Session session;
    std::string error;
    if (!session.open(quiet(options), error) || !session.boot("splash")) return "cannot start: " + error;
    std::istringstream in(script);
    std::ostringstream out, err;
    if (runScript(session, in, "walkthrough", out, err) != 0) {
        // The trailing newlines go because the text is appended to a one-line problem.
        std::string failure = err.str();
        while (!failure.empty() && failure.back() == '\n') failure.pop_back();
        return failure;
    }
    return "";
}

// The walkthrough as a script, checked by a replay; "" with a problem added
// when there is none.
std::string walkthrough(const SessionOptions& options, const Solutions& solutions, const Exploration& e,
                        const ExploreReport& report, std::vector<std::string>& problems) {
    // The caller only comes here with an ending found, so this is a valid state index and
    // states[0] exists.
    const int ending = report.ending;
    std::vector<const Action*> toEnding = report.endingWay;
    toEnding.insert(toEnding.begin(), &e.states[0].via);  // from the boot to the first screen
    // Fresh limits: what the command line set for the main search, such as --jobs or --plain, does
    // not apply to this one.
    ExploreLimits limits;
    limits.goal = "title";
    limits.maxStates = 200;
    Exploration back = Explorer(options, solutions, limits).runFrom(e, ending);
    std::vector<const Action*> toTitle = wayBackToTitle(back);
    // Not fatal here: `rest` below is then empty and the script still ends with the title check,
    // which the replay has to pass.
    if (toTitle.empty()) problems.push_back("the ending does not lead back to the title");

    // Two plays, to find where the ending falls in the full list. `all` begins with `toEnding` and
    // each action line yields one entry, so first.size() is the split point: 40 lines in `first`
    // and 46 in `second` leave the last 6 for `rest`.
    std::vector<std::string> first, second;
    std::string failure;
    std::vector<const Action*> all = toEnding;
    all.insert(all.end(), toTitle.begin(), toTitle.end());
    if (!playActions(options, toEnding, first, failure) || !playActions(options, all, second, failure)) {
        problems.push_back("the walkthrough does not replay: " + failure);
        return "";
    }
    std::ostringstream s;
    s << "# The shortest way from a fresh install through the ending and back to the title,\n"
         "# found by `escape explore`.\n";
    // Waits are merged only after the split, which counts unmerged lines, and separately for each
    // part, so that no merge reaches across the ending check.
    for (auto& line : mergedWaits(first)) s << line << "\n";
    s << "expect toplevel ending\n";
    std::vector<std::string> rest(second.begin() + long(first.size()), second.end());
    for (auto& line : mergedWaits(rest)) s << line << "\n";
    s << "expect toplevel title\n";
    // The plays above ran the bare actions; this runs the text as it will be written, with merged
    // waits and both expect lines.
    if (std::string f = replay(options, s.str()); !f.empty()) {
        problems.push_back("the walkthrough does not replay: " + f);
        return "";
    }
    return s.str();
}

bool writeFile(const std::string& path, const std::string& text, std::ostream& err) {
    std::ofstream file(path);
    file << text;
    // A file that could not be opened leaves the stream failed too, so one test after the write
    // reports both.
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
    // Opens the content without booting a game: the solutions are read from its resources now and
    // the analysis uses them after the search.
    Session probe;
    if (!probe.openContent(options, err)) return 1;
    std::vector<std::string> fileProblems;
    Solutions solutions = readSolutions(probe.resources(), fileProblems);
    // A terminal always sees how a search is getting on; a log only when asked.
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO);
    if (args.progress || terminal) args.limits.progress = &err;
    args.limits.progressInPlace = terminal;

    auto started = std::chrono::steady_clock::now();
    Exploration e = Explorer(options, solutions, args.limits).run();
    // Taken before the analysis and the walkthrough, so the printed time is the search's alone.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ExploreReport report = analyse(e, probe.resources());
    // Problems in the solution files come first in the report, ahead of what the search found.
    report.problems.insert(report.problems.begin(), fileProblems.begin(), fileProblems.end());
    std::string script;
    // Has to precede the printing and the exit status, since it may add problems. The way to the
    // ending points at actions, so `e` must outlive this call.
    if (report.ending >= 0) script = walkthrough(options, solutions, e, report, report.problems);

    printReport(report, out);
    out << "explore: searched in " << seconds << " s, " << e.restores << " rebuilds (" << e.fastRestores
        << " by Continue), " << e.walkBacks << " walks back\n";
    // Without a script that replays, an existing walkthrough file is left as it was. The JSON
    // report is written even when there are problems.
    if (!args.walkthrough.empty() && !script.empty() && !writeFile(args.walkthrough, script, err)) return 1;
    if (!args.json.empty() && !writeFile(args.json, reportJson(report).dump(2) + "\n", err)) return 1;
    return report.problems.empty() ? 0 : 1;
}

}  // namespace authoring
