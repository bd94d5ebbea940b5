// Reading an exploration: shortest paths, reverse reachability of the
// ending, scenes, items and solutions.
#include "authoring/ExploreReport.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <sstream>

#include "authoring/ExploreHints.h"
#include "authoring/ExploreWays.h"
#include "engine/content/ResourceIndex.h"

namespace authoring {

namespace {

std::vector<std::string> labels(const std::vector<const Action*>& way) {
    std::vector<std::string> out;
    for (const Action* a : way) out.push_back(a->label);
    return out;
}

// Strips the folder from each name, so "gameScenes/koya7c" gives "koya7c". Names with a dot in
// them are left out. The result is the full list against which analyse checks the scenes the
// search reached.
std::vector<std::string> gameScenesOf(const engine::ResourceIndex& resources) {
    std::vector<std::string> out;
    const std::string prefix = "gameScenes/";
    for (auto& name : resources.namesUnder(prefix))
        if (name.find('.') == std::string::npos) out.push_back(name.substr(prefix.size()));
    return out;
}

// Takes only names that are digits after the prefix: "about/Item12" gives 12, while "about/Item"
// and "about/Item3b" are passed over. The digit test comes before atoi, which would read "3b" as
// 3. Sorting the numbers puts 2 before 10, whatever order the names come in.
std::vector<int> itemsOf(const engine::ResourceIndex& resources) {
    std::vector<int> out;
    const std::string prefix = "about/Item";
    for (auto& name : resources.namesUnder(prefix)) {
        std::string digits = name.substr(prefix.size());
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos)
            out.push_back(std::atoi(digits.c_str()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Names the top-level scene only when no game scene is on the stage. Items already used are not
// mentioned, only those still carried.
std::string describe(const StateSummary& s) {
    std::string out = s.scene.empty() ? "top-level scene " + s.toplevel : "game scene " + s.scene;
    out += ", carrying";
    if (s.got.empty()) out += " nothing";
    for (int i : s.got) out += " " + std::to_string(i);
    return out;
}

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string out;
    for (auto& w : words) out += (out.empty() ? "" : separator) + w;
    return out;
}

// Every declared solution gets a line in solutionLines, but only a faulty one is also added to
// problems. The tests run from "never got to try" to "tried and wrong" and the first that matches
// wins, so the wrong entry is judged only for a solution that was tried and did open its lock.
void solutions(const Exploration& e, ExploreReport& r) {
    for (auto& [id, check] : e.solutions) {
        std::string head = id + " (" + check.scene + "): ";
        std::string fault;
        // A line that cannot be done somewhere (a stone not found yet) is a
        // fault only where the solution never opened its lock at all.
        if (check.openedAt < 0 && check.tried == 0 && !check.failure.empty())
            fault = "a line cannot be done: " + check.failure;
        else if (check.tried == 0) fault = "never tried: no state shows its buttons in " + check.scene;
        else if (check.openedAt < 0) fault = "does not open its lock (the saved game and the scene stay as they were)";
        else if (check.wrongOpenedAt >= 0) fault = "the wrong entry opens it too";
        r.solutionLines.push_back(head + (fault.empty() ? "ok" : "FAILED: " + fault));
        if (!fault.empty()) r.problems.push_back("solution " + head + fault);
    }
    for (auto& [id, scene] : e.undeclared)
        r.problems.push_back("puzzle " + id + " (shown in " + scene + ") has no declared solution");
}

}  // namespace

// The labels in the report are copies, but endingWay holds pointers to the exploration's actions,
// so the exploration must outlive any use of that field. Whatever is added to problems here makes
// printReport end without "explore: ok".
ExploreReport analyse(const Exploration& e, const engine::ResourceIndex& resources) {
    ExploreReport r;
    r.states = e.states.size();
    r.complete = e.complete;
    for (auto& s : e.states) r.moves += s.moves.size();
    r.problems = e.problems;
    const ExploreWays ways(e);
    // Ways lead to places, a place being one member of a state; without a member given, the way is
    // to the state's member 0.
    auto wayTo = [&](int state, int member = 0) { return labels(ways.wayTo(ways.place(state, member))); };
    // The step's number is its row in the hint ladder counted from 0, as takeSnapshot works it
    // out.
    for (int start : e.stepStarts)
        r.stepLines.push_back("hint step " + std::to_string(e.states[start].summary.hintStep) + ": from " +
                              describe(e.states[start].summary) + ", " + std::to_string(wayTo(start).size()) +
                              " actions in");
    // A search cut short fails the run even if the ending was found: the "cannot be reached" and
    // "never obtained" results below then speak only of the states searched so far.
    if (!e.complete) r.problems.push_back("the search stopped at " + std::to_string(r.states) + " states: raise --max-states");

    const std::string goal = "ending";
    // The places come nearest first, so the first match is the ending closest to the start; once
    // r.ending is set, later matches leave it alone.
    for (int p : ways.byDistance())
        if (r.ending < 0 && e.states[ways.stateOf(p)].summary.toplevel == goal) r.ending = ways.stateOf(p);
    if (r.ending >= 0) {
        r.pathToEnding = wayTo(r.ending);
        // The same way as pathToEnding, kept as actions because the advertisement check below
        // needs their script lines, not their labels.
        for (const Action* a : ways.wayTo(ways.place(r.ending, 0))) r.endingWay.push_back(a);
    } else {
        r.problems.push_back("the ending cannot be reached");
    }

    std::set<std::string> reached;
    std::set<int> obtained;
    for (size_t s = 0; s < e.states.size(); ++s) {
        const StateSummary& sum = e.states[s].summary;
        for (auto& m : e.states[s].members)
            if (!m.scene.empty()) reached.insert(m.scene);
        // An item's status is either "got" or "used", so both lists are needed: an item already
        // spent is no longer among those carried.
        obtained.insert(sum.got.begin(), sum.got.end());
        obtained.insert(sum.used.begin(), sum.used.end());
        r.mostHeld = std::max(r.mostHeld, int(sum.got.size()));
    }
    for (int p : ways.byDistance()) {
        const StateSummary& sum = e.states[ways.stateOf(p)].summary;
        // More items carried than slots filled means that one found no slot: 11 carried with 10
        // slots filled counts, 10 with 10 does not.
        if (r.fullPickup < 0 && int(sum.got.size()) > sum.slotsFilled) r.fullPickup = ways.stateOf(p);
    }
    if (r.fullPickup >= 0) r.fullPickupPath = wayTo(r.fullPickup);
    for (auto& scene : gameScenesOf(resources)) {
        (reached.count(scene) ? r.scenesReached : r.scenesUnreachable).push_back(scene);
        if (!reached.count(scene)) r.problems.push_back("game scene " + scene + " cannot be reached");
    }
    for (int item : itemsOf(resources)) (obtained.count(item) ? r.itemsObtained : r.itemsNeverObtained).push_back(item);
    for (int item : r.itemsNeverObtained) r.problems.push_back("item " + std::to_string(item) + " can never be obtained");

    // With no ending at all every state would count; a search stopped early
    // may still prove some stuck.
    if (r.ending >= 0 || !e.complete) {
        // Indexed by place, not by state, like the loop below. When this block is skipped, the
        // report shows no soft-locks beside the problem that the ending cannot be reached.
        std::vector<bool> ok = ways.canFinish(goal);
        // One entry per place of getting stuck, with the shortest way there;
        // a game scene shown the same way twice (two states walked to it)
        // counts once.
        std::set<std::uint64_t> stuck;
        for (int p : ways.byDistance()) {
            const ExploredState& st = e.states[ways.stateOf(p)];
            // A state not expanded has no known moves, so nothing can be said of it yet. The
            // insert has to stay last: tried earlier, it would also record places that can finish,
            // and softLockedStates would count them.
            if (ok[p] || !st.expanded || !stuck.insert(ways.memberAt(p).hash).second) continue;
            StateSummary here = st.summary;
            // The summary belongs to the whole state; the scene is replaced by this member's, so
            // that grouping and the printed text name the place where the player is stuck.
            here.scene = ways.memberAt(p).scene;
            bool known = false;
            for (auto& lock : r.softLocks)
                if (lock.summary.toplevel == here.toplevel && lock.summary.scene == here.scene) {
                    // Only the count grows; the path stays that of the first place met, which is
                    // the nearest. Three stuck places in one scene give one entry with ways at 3.
                    ++lock.ways;
                    known = true;
                }
            if (!known) r.softLocks.push_back({ways.stateOf(p), here, labels(ways.wayTo(p)), 1});
        }
        // Equals the sum of ways over all entries, since each new hash either raises a count or
        // starts an entry at 1.
        r.softLockedStates = stuck.size();
        for (auto& lock : r.softLocks)
            r.problems.push_back("soft-lock at " + describe(lock.summary) + ", after: " + joined(lock.path, "; "));
    }
    solutions(e, r);

    r.hintFlows = e.hintFlows;
    // An empty failure means that the flow was played to its end but altered the progress;
    // otherwise the text names what stopped it.
    for (const HintFault& f : e.hintFaults)
        r.problems.push_back(
            "hint with ad outcome " + f.outcome +
            (f.failure.empty() ? " changes progress" : " cannot be played through (" + f.failure + ")") +
            " at: " + joined(wayTo(f.state), "; "));
    // Whole script lines are compared, so a line counts only when it matches one in adLines
    // exactly.
    auto watches = [&](const Action& a) {
        return std::any_of(a.lines.begin(), a.lines.end(),
                           [&](const std::string& l) { return e.adLines.count(l) > 0; });
    };
    // A single such line in any action of the exploration makes this false, even if the shortest
    // way does not use it. It is false as well when there is no ending.
    r.endingWithoutAd =
        r.ending >= 0 && std::none_of(e.actions.begin(), e.actions.end(), watches) &&
        std::none_of(r.endingWay.begin(), r.endingWay.end(), [&](const Action* a) { return watches(*a); });
    return r;
}

void printReport(const ExploreReport& r, std::ostream& out) {
    out << "explore: " << r.states << " states, " << r.moves << " moves" << (r.complete ? "" : " (stopped early)")
        << "\n";
    if (!r.stepLines.empty())
        out << "searched by hint step: each step in full, from the state on it that has done the most; a state on "
               "another step ends the step it was found in\n";
    for (auto& line : r.stepLines) out << "  " << line << "\n";
    if (r.ending >= 0) out << "ending: reachable in " << r.pathToEnding.size() << " actions\n";
    else out << "ending: NOT reachable\n";
    // The total is the number of game scenes the pack holds, as analyse sorted each of them into
    // one of the two lists.
    out << "game scenes: " << r.scenesReached.size() << " of " << r.scenesReached.size() + r.scenesUnreachable.size()
        << " reached\n";
    for (auto& s : r.scenesUnreachable) out << "  unreachable: " << s << "\n";
    out << "items obtainable:";
    for (int i : r.itemsObtained) out << " " << i;
    out << "\n";
    for (int i : r.itemsNeverObtained) out << "  never obtained: item " << i << "\n";
    out << "most items held at once: " << r.mostHeld << "\n";
    if (r.fullPickup >= 0)
        out << "a pickup with all ten slots full is reachable, after: " << joined(r.fullPickupPath, "; ") << "\n";
    for (auto& line : r.solutionLines) out << "solution " << line << "\n";
    out << "hint flows checked: " << r.hintFlows << " (the hint at each progress, its ad: "
        << joined(hintOutcomes(), ", ") << "; nothing but the hint flags " << joined(hintFlagKeys(), " ")
        << " may change)\n";
    out << "the ending is reached without watching an ad: " << (r.endingWithoutAd ? "yes" : "no")
        << " (the search does not watch ads)\n";
    // This counts states, while the lines after it are one per place: 5 states stuck in 2 scenes
    // print 5 here and two lines whose counts add up to 5.
    out << "soft-locks: " << r.softLockedStates << " states from which the ending cannot be reached\n";
    for (auto& lock : r.softLocks)
        out << "  at " << describe(lock.summary) << " (" << lock.ways << " states), after: " << joined(lock.path, "; ")
            << "\n";
    for (auto& p : r.problems) out << "problem: " << p << "\n";
    out << (r.problems.empty() ? "explore: ok\n"
                               : "explore: " + std::to_string(r.problems.size()) +
                                     (r.problems.size() == 1 ? " problem\n" : " problems\n"));
}

// The ordered type writes the keys in the order they are set here, so two reports can be compared
// line by line. "hintSteps" is present only for a search by hint step.
nlohmann::ordered_json reportJson(const ExploreReport& r) {
    nlohmann::ordered_json j;
    j["states"] = r.states;
    j["moves"] = r.moves;
    j["complete"] = r.complete;
    if (!r.stepLines.empty()) j["hintSteps"] = r.stepLines;
    j["endingReachable"] = r.ending >= 0;
    j["walkthrough"] = r.pathToEnding;
    j["scenesReached"] = r.scenesReached;
    j["scenesUnreachable"] = r.scenesUnreachable;
    j["itemsObtainable"] = r.itemsObtained;
    j["itemsNeverObtained"] = r.itemsNeverObtained;
    j["mostItemsHeld"] = r.mostHeld;
    // Null when no such pickup was found, which keeps it apart from an empty path. Both branches
    // must have the JSON type for the conditional to compile.
    j["pickupWithSlotsFull"] = r.fullPickup >= 0 ? nlohmann::ordered_json(r.fullPickupPath) : nlohmann::ordered_json();
    j["softLockedStates"] = r.softLockedStates;
    // Made an array explicitly: a default value would be null, and a report without soft-locks
    // would then show null instead of [].
    nlohmann::ordered_json locks = nlohmann::ordered_json::array();
    for (auto& lock : r.softLocks)
        locks.push_back({{"toplevel", lock.summary.toplevel},
                         {"scene", lock.summary.scene},
                         {"carrying", lock.summary.got},
                         {"states", lock.ways},
                         {"path", lock.path}});
    j["softLocks"] = locks;
    j["solutions"] = r.solutionLines;
    j["hintFlowsChecked"] = r.hintFlows;
    j["endingWithoutWatchingAd"] = r.endingWithoutAd;
    j["problems"] = r.problems;
    return j;
}

// Adds up neighbouring waits and writes the sum before the next other line: "tap a", "wait 0.5",
// "wait 1", "tap b" becomes "tap a", "wait 1.5", "tap b".
std::vector<std::string> mergedWaits(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    double waiting = 0;
    auto flush = [&] {
        // Nothing is pending between two ordinary lines, so none is written; a run of waits that
        // adds up to 0 disappears too.
        if (waiting <= 0) return;
        // A stream writes 1.5 as "1.5", where std::to_string would give "1.500000"; it keeps six
        // significant digits.
        std::ostringstream line;
        line << "wait " << waiting;
        out.push_back(line.str());
        waiting = 0;
    };
    for (auto& line : lines) {
        // Matches only at the start of the line, and the 5 below skips "wait " to reach the
        // number.
        if (line.rfind("wait ", 0) == 0) {
            waiting += std::atof(line.c_str() + 5);
            continue;
        }
        flush();
        out.push_back(line);
    }
    // Waits at the very end have no line after them to trigger the flush, and would be lost
    // without this one.
    flush();
    return out;
}

}  // namespace authoring
