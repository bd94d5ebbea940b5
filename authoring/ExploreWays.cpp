// Shortest ways and the places that can finish, over every member of every state.
#include "authoring/ExploreWays.h"

#include <algorithm>

namespace authoring {

namespace {

// A new game started over a saved one: a move from outside the main game
// scene (the title) that changes a saved game.
bool overwritesSavedGame(const Exploration& e, int from, int to) {
    // A move that leaves the saved game as it was keeps its record index, so it does not count,
    // nor does one from a state whose record is empty.
    const ExploredState& s = e.states[from];
    return s.summary.scene.empty() && !e.records[s.record].empty() && s.record != e.states[to].record;
}

}  // namespace

ExploreWays::ExploreWays(const Exploration& e) : e_(e) {
    for (size_t s = 0; s < e.states.size(); ++s) {
        first_.push_back(int(stateOf_.size()));
        // A state without members still gets one place: member counts 1, 3, 0 give first_ 0, 1, 4
        // and stateOf_ 0, 1, 1, 1, 2.
        stateOf_.insert(stateOf_.end(), std::max<size_t>(1, e.states[s].members.size()), int(s));
    }
    cameFrom_.assign(stateOf_.size(), -1);
    cameBy_.assign(stateOf_.size(), -1);
    if (e.states.empty()) return;
    std::vector<bool> seen(stateOf_.size(), false);
    order_.push_back(0);
    seen[0] = true;
    // Breadth first, with order_ as both queue and result. It grows inside the loop, so it is
    // walked by index; an iterator would not survive the push_back.
    for (size_t i = 0; i < order_.size(); ++i) {
        const int at = order_[i];
        for (const Transition& m : e.states[stateOf(at)].moves) {
            if (m.from != memberOf(at)) continue;
            const int to = place(m.to, m.toMember);
            if (seen[to]) continue;
            seen[to] = true;
            cameFrom_[to] = at;
            cameBy_[to] = m.action;
            order_.push_back(to);
        }
    }
}

std::vector<const Action*> ExploreWays::wayTo(int place) const {
    std::vector<const Action*> out;
    // Stops at the start, whose cameFrom_ is -1. A place never reached has -1 too and also gives
    // an empty way, so the two look alike here.
    for (int at = place; cameFrom_[at] >= 0; at = cameFrom_[at]) out.push_back(&e_.actions[cameBy_[at]]);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<bool> ExploreWays::canFinish(const std::string& goal) const {
    // The moves turned round, so that one search back from all the goals answers for every place
    // at once.
    std::vector<std::vector<int>> back(stateOf_.size());
    for (size_t s = 0; s < e_.states.size(); ++s)
        for (const Transition& m : e_.states[s].moves)
            if (!overwritesSavedGame(e_, int(s), m.to)) back[place(m.to, m.toMember)].push_back(place(int(s), m.from));
    std::vector<bool> ok(stateOf_.size(), false);
    std::vector<int> todo;
    for (size_t p = 0; p < stateOf_.size(); ++p) {
        const ExploredState& s = e_.states[stateOf_[p]];
        if (s.summary.toplevel == goal || !s.expanded) {
            ok[p] = true;
            todo.push_back(int(p));
        }
    }
    while (!todo.empty()) {
        int p = todo.back();
        todo.pop_back();
        for (int before : back[p])
            if (!ok[before]) {
                ok[before] = true;
                todo.push_back(before);
            }
    }
    return ok;
}

}  // namespace authoring
