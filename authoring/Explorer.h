// The playability explorer: a breadth-first search over the states a
// player can reach, playing the real game code and content headless
// through a Session, with every action a line of a `run` script. The
// states are expanded by workers side by side (see ExploreWorker.h) in
// rounds, and what they find is taken in in the order of the queue, so the
// result is the same for any number of workers.
//
// A state is rebuilt before each of its actions is tried. The fast way is a
// Continue of its saved game: the app started afresh with the saved game in
// its store, and the main game scene loaded with Global.load set, as the
// title's Continue does. It is used for a state only when the rebuilt world
// has exactly the state's fingerprint. Otherwise the state is rebuilt from the nearest such
// state, or from the boot of the app, by replaying the script lines since.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "authoring/ExploreActions.h"
#include "authoring/ExploreSolutions.h"
#include "authoring/ExploreState.h"
#include "authoring/SceneMemory.h"
#include "authoring/CliSession.h"

namespace authoring {

struct ExploreLimits {
    size_t maxStates = 2000000;
    double maxWait = 30;  // seconds a wait runs on when nothing changes
    // The top-level scene whose showing ends a play; such states are not
    // searched further.
    std::string goal = "ending";
    std::ostream* progress = nullptr;  // where the progress line goes (see ExploreProgress), if anywhere
    bool progressInPlace = false;      // a terminal: one line rewritten in place
    // Workers side by side. Two by default: a shared machine keeps its
    // other cores.
    unsigned jobs = 2;
    // Every game scene a state's player can walk to without changing
    // anything else is one state with it (see ExploredState::members);
    // false: every position a state of its own.
    bool freeMovesAsOne = true;
    // Step by step of the hint ladder: the states of one step are searched
    // in full, and the search goes on only from the state on another step
    // that has done the most (StateSummary::done; the nearest of those); the
    // others end the step they were found in.
    bool byHintStep = false;
};

// How to rebuild a state: a base, then script lines.
struct Recipe {
    enum Base {
        Fresh,     // a fresh install, booted at the splash
        Boot,      // the app started with the saved game `record`
        Continue,  // the saved game `record` continued in the main game scene
    };
    Base base = Fresh;
    int record = -1;
    std::vector<std::string> lines;
};

// One game scene of a state that the player walks to from the state's own
// scene: the same progress, saved game and all, but this position, shown
// as on arrival.
struct Member {
    std::string scene;
    std::uint64_t hash = 0;  // its fingerprint (takeSnapshot)
};

// An action of a state, from one of its members, to a member of a state.
struct Transition {
    int from = 0;        // member of this state
    int to = -1;         // state
    int toMember = 0;    // member of `to`
    int action = -1;     // index into Exploration::actions
};

struct ExploredState {
    std::uint64_t hash = 0;
    StateSummary summary;
    int record = -1;     // index into Exploration::records
    int parent = -1;     // the state it was first reached from (-1: the start)
    // The action that led there from `parent`'s own scene (the walk to the
    // member it was taken in first, then the action).
    Action via;
    std::vector<int> next;  // states its actions lead to
    // members[0] is the state's own scene; the others are the game scenes
    // its player walks to from there by moves that change nothing but the
    // position (with freeMovesAsOne; else there are none).
    std::vector<Member> members;
    std::vector<Transition> moves;  // every action that changes something, and the walks between members
    bool expanded = false;
    bool stepExit = false;  // searching by hint step: a state on another step, not searched further
    // A way of its own to rebuild it; without one, the parent's way and then
    // `via` (see Explorer::recipeOf). The start always has one.
    std::optional<Recipe> recipe;
};

struct SolutionCheck {
    std::string scene;
    int tried = 0;           // states in which the solution was entered
    int openedAt = -1;       // a state in which it changed the saved game or the scene
    int wrongOpenedAt = -1;  // a state in which the wrong entry did
    std::string failure;     // a line that could not be done, the first time
};

// A hint flow (see ExploreHints.h) that did not leave the game as it was.
struct HintFault {
    int state = -1;       // where it was played
    std::string outcome;  // of the rewarded advertisement
    std::string failure;  // a step that could not be done; empty: it changed progress
};

struct Exploration {
    std::vector<ExploredState> states;  // states[0]: the start
    std::vector<std::string> records;  // packed saved games
    std::vector<Action> actions;       // the actions of the moves, each once
    std::map<std::string, SolutionCheck> solutions;  // by puzzle id, the declared ones
    std::map<std::string, std::string> undeclared;   // puzzle id -> a game scene showing it
    std::vector<int> stepStarts;  // searching by hint step: the first state of each step searched
    std::vector<std::string> problems;  // the solutions file, states that could not be rebuilt
    // The hint flows played, once for each progress (see progressHash), and
    // those that changed it or could not be played through.
    long long hintFlows = 0;
    std::vector<HintFault> hintFaults;
    std::set<std::string> adLines;      // the taps that showed the rewarded advertisement
    bool complete = true;               // false when maxStates was reached
    long long restores = 0;
    long long fastRestores = 0;
    long long walkBacks = 0;
};

struct Expansion;

class Explorer {
public:
    Explorer(SessionOptions options, Solutions solutions, ExploreLimits limits);

    // Searches from a fresh install at the splash.
    Exploration run();
    // Searches from the state `start` of an earlier exploration (its recipe
    // and records), e.g. on from the ending back to the title.
    Exploration runFrom(const Exploration& earlier, int start);

    // The actions from the start to `state`, in order: the way it was first
    // reached, not always the shortest (see ExploreReport's shortest ways).
    static std::vector<const Action*> pathTo(const Exploration& e, int state);
    // The saved game of a member: the state's with the member's scene.
    static std::string memberRecord(const Exploration& e, int state, int member);
    // How `state` is rebuilt.
    static Recipe recipeOf(const Exploration& e, int state);

private:
    void search();
    // Takes in what expanding `state` found: first the members of every
    // state of a round, so that a move of one state to the game scene that
    // another of the round walks to leads to that member, not to a state of
    // its own searched once more; then the rest.
    void takeInMembers(int state, const Expansion& found);
    void takeIn(int state, Expansion& found);
    // `fromRecord`: the saved game of the member `via` was taken in.
    int intern(const Snapshot& snap, int parent, const Action& via, int fromRecord);
    int actionId(const Action& action);
    void enqueue(int state);
    // The next states of the queue to expand side by side: at most `most`,
    // no two with the same progress (see progressHash), because the game
    // scenes the one walks to freely are the other's too and would be
    // searched twice. Those put off keep their order, first in the queue
    // after the round.
    std::vector<int> nextRound(size_t most);
    // Searching by hint step: goes on to the next step; false when there is none.
    bool nextStep();
    void considerNextStart(int state);
    int recordId(const std::string& packedRecord);

    SessionOptions options_;
    Solutions solutions_;
    ExploreLimits limits_;
    // Where the game's scene-local memory counts in the fingerprints.
    std::optional<SceneMemory> memory_;
    Exploration e_;
    // By fingerprint: the state and member it is.
    std::unordered_map<std::uint64_t, std::pair<int, int>> byHash_;
    std::unordered_map<std::string, int> actionsByText_;
    std::unordered_map<std::uint64_t, int> recordsByHash_;
    std::vector<int> queue_;
    std::vector<std::uint64_t> progressOf_;  // by state: the progressHash of its saved game
    std::vector<bool> queued_;
    int stepSearched_ = -1;  // searching by hint step: the step being searched
    int nextStart_ = -1;     // and the state on another one to go on from
    size_t head_ = 0;
};

}  // namespace authoring
