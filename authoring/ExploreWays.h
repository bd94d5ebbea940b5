// The ways through an exploration, place by place: each member of a state
// (see ExploredState::members) is a place of its own, and the moves are the
// ways between places. The report reads the shortest ways and which places
// can still reach the ending from here, so that a state that stands for
// several game scenes tells each of them apart.
#pragma once
#include <string>
#include <vector>

#include "authoring/Explorer.h"

namespace authoring {

class ExploreWays {
public:
    explicit ExploreWays(const Exploration& e);

    int places() const { return int(stateOf_.size()); }
    int place(int state, int member) const { return first_[state] + member; }
    int stateOf(int place) const { return stateOf_[place]; }
    int memberOf(int place) const { return place - first_[stateOf_[place]]; }
    const Member& memberAt(int place) const { return e_.states[stateOf(place)].members[memberOf(place)]; }

    // The places in the order of their distance from the start (the
    // nearest first; of two as near, the one found first).
    const std::vector<int>& byDistance() const { return order_; }
    // The actions of the shortest way from the start to `place`, in order.
    std::vector<const Action*> wayTo(int place) const;

    // For each place: whether a place whose top-level scene is `goal` can
    // still be reached from it. A new game started over a saved one gives
    // up the player's progress: it is no way on. A state the search did not
    // go on from counts as one that can (one that ends its hint step, one
    // still waiting when the search stopped early, one that could not be
    // rebuilt, a problem of its own): every place left over is stuck for
    // good, however early the search stopped.
    std::vector<bool> canFinish(const std::string& goal) const;

private:
    const Exploration& e_;
    std::vector<int> first_, stateOf_;
    std::vector<int> order_;
    std::vector<int> cameFrom_, cameBy_;  // the place before on the shortest way, and the action
};

}  // namespace authoring
