// One hand of the explorer: rebuilds a state of the search in a session of
// its own and tries every action there. Workers run side by side, one per
// thread (the game's singletons are per thread), and only read the
// exploration, which the search changes between rounds of expansions; what a
// worker finds comes back as an Expansion for the search to take in.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "authoring/Explorer.h"

namespace authoring {

struct Expansion {
    struct Edge {
        Action action;
        std::uint64_t hash = 0;
        // The state it leads to, unless the search knew that state already
        // when the expansion began.
        std::optional<Snapshot> snapshot;
        int from = 0;     // the member it was taken in
        int member = -1;  // a walk to this member of the same state, not a state of its own
    };
    struct SolutionTry {
        std::string puzzle;
        bool entered = false;      // false: a line of the solution could not be done
        bool opened = false;       // the solution changed the saved game or the scene
        bool wrongOpened = false;  // its wrong entry did
        std::string failure;       // a line that could not be done
    };
    bool rebuilt = false;           // false: the state could not be rebuilt, nothing was tried
    std::optional<Recipe> recipe;   // a better way to rebuild the state, when one was found
    bool byContinue = false;        // that way is a Continue of its saved game
    long long restores = 0;
    long long walkBacks = 0;        // states rebuilt by moving the live game back to their scene
    std::vector<Edge> edges;        // in the order the actions were tried
    // The state's own scene first, then those walked to; one that did not
    // show the same when walked to again is left empty (no scene, hash 0).
    std::vector<Member> members;
    std::vector<SolutionTry> solutionTries;
    std::vector<std::pair<std::string, std::string>> undeclared;  // puzzle id, game scene
    std::vector<std::string> problems;  // a state that could not be rebuilt, a close-up too large to search
    long long hintFlows = 0;
    std::vector<HintFault> hintFaults;
    std::vector<std::string> adLines;
};

// The search's index of states by fingerprint: the state and its member.
using KnownStates = std::unordered_map<std::uint64_t, std::pair<int, int>>;

// A table the workers share: what one of them found out, the others look up.
template <class Value>
class SharedTable {
public:
    std::optional<Value> find(std::uint64_t key) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void store(std::uint64_t key, const Value& value) {
        std::lock_guard<std::mutex> lock(mutex_);
        values_.emplace(key, value);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::uint64_t, Value> values_;
};

// Ways through a close-up, each as the script lines from opening it to its
// closing (in the table of close-ups below: from it open to its closing).
using CloseUpWays = std::vector<std::vector<std::string>>;

// What the workers learn once for many states:
struct SharedFindings {
    // By close-up fingerprint (see closeUpFingerprint): the ways through the
    // close-up that end with it closed, from it open. A close-up's own
    // states are searched once per fingerprint, whichever game scene it was
    // opened over and whether examining or a pickup opened it.
    SharedTable<CloseUpWays> closeUps;
    // The same ways, by what the state offers less its game scene (see
    // closeUpFingerprint) and the lines that open the close-up, before
    // they are played: opening it taps only the inventory bar, which reads
    // only the game state and the bar. A state with a timed event pending
    // is left out: it may come while the close-up is open. Empty ways: the
    // close-up offers nothing but its close button.
    SharedTable<CloseUpWays> openings;
    // By saved game (its recordHash): where closing and
    // restarting the app and continuing leads. It starts from the saved game
    // alone, whatever the state in memory was. Only the fingerprint is kept
    // (a state the search takes in at once) and the lines as played, one
    // copy for all the saved games that play the same.
    struct Restarted {
        std::uint64_t hash = 0;
        std::shared_ptr<const Action> action;
    };
    SharedTable<Restarted> restarts;
    // The progresses (progressHash) whose hint flows were played.
    SharedTable<bool> hintsPlayed;
};

class ExploreWorker {
public:
    ExploreWorker(const SessionOptions& options, const Solutions& solutions, const ExploreLimits& limits,
                  SharedFindings& shared);
    ~ExploreWorker();

    // Expands `state` of `e`; `known` is the search's index of states by
    // fingerprint, used only to leave out the snapshots it does not need.
    Expansion expand(const Exploration& e, int state, const KnownStates& known);

private:
    // Where the expansion is: the state and the member whose actions are tried.
    struct Place {
        int state = -1, member = 0;
        std::uint64_t hash = 0;
        std::string record, scene;
        bool timed = false;
    };

    bool rebuild(const Exploration& e, const Recipe& recipe, Expansion& out);
    // Tries every action of the member `here_` is at; false when it could
    // not be rebuilt.
    bool tryActions(const Exploration& e, const KnownStates& known, std::uint64_t withoutStage, Expansion& out);
    // A move that changes nothing but the position, to a game scene that
    // shows as on arrival and that the search does not know yet: a member
    // of the state. `withoutStage` is the state's closeUpFingerprint.
    bool walkedTo(const Snapshot& after, std::uint64_t withoutStage, const KnownStates& known);
    // A tap whose navigation command only moves to a game scene that is a
    // member of the state already (Action::walkTo): the walk to that member,
    // added without playing it, as any other walk between the state's game
    // scenes changes nothing but the position. The lines are those the same
    // tap in the same game scene was played with before (the waits of a
    // fade on arrival with it); false when it never was, or the scene is
    // not a member yet.
    bool walkedToMember(Action& action, Expansion& out);
    // Rebuilds `state` (at the member `here_` is at): by walking back, else
    // by its recipe, else by the whole way from the start.
    bool restore(const Exploration& e, int state, Expansion& out);
    // The cheap way back to a state that is its game scene as it shows on
    // arrival: the live game's close-up and selection put down, the state's
    // saved game loaded into it when the game has moved on since, and the
    // game moved to that scene (what a navigation command does, less its
    // sound); taken only when it gives the very same state.
    bool walkBack(const std::string& record, const std::string& scene, std::uint64_t hash);
    // Walks back to `state`'s own scene, else to the nearest state on the
    // way to it that can be walked back to and replays the actions since;
    // true when that gives the very same state.
    bool walkBackTo(const Exploration& e, int state);
    // Back to the member `here_` is at.
    bool walkBackHere();
    bool apply(Action& action, std::uint64_t from, std::string& failure);
    // An edge from the member `here_` is at.
    void addEdge(Action action, Snapshot after, const KnownStates& known, Expansion& out) const;
    // Examining an item: one edge for each way through its close-up that
    // ends with the close-up closed. False when `state` could not be rebuilt.
    // `withoutStage` is the state's closeUpFingerprint, 0 when it has a
    // timed event pending.
    bool examine(const Exploration& e, int state, Action& action, std::uint64_t withoutStage,
                 const KnownStates& known, Expansion& out);
    // One edge for each way, played from `state`.
    bool followWays(const Exploration& e, int state, const CloseUpWays& ways,
                    const KnownStates& known, Expansion& out);
    // The ways through the close-up that `opening` opened over `state`
    // (the live game shows it open), opening first: those of the table of
    // close-ups, else searched.
    CloseUpWays waysThroughCloseUp(const Exploration& e, int state, const std::vector<std::string>& opening,
                                   Expansion& out);
    // The ways through the close-up that `opening` opens over `state`, from
    // it open, found by a search of the close-up's own states.
    CloseUpWays searchCloseUp(const Exploration& e, int state, const std::vector<std::string>& opening,
                                    Expansion& out);
    // The first time a progress is expanded where the hint button shows and
    // no timed event is pending: every hint flow played from `state`, each
    // compared with the state less the hint flags, the state rebuilt after
    // each. False when it could not be rebuilt.
    bool checkHints(const Exploration& e, int state, Expansion& out);
    void checkSolution(const Exploration& e, int state, const Action& action, const Snapshot& after, Expansion& out);
    // False when the pack cannot be opened.
    bool freshSession();

    const SessionOptions& options_;
    const Solutions& solutions_;
    const ExploreLimits& limits_;
    SharedFindings& shared_;
    std::unique_ptr<Session> session_;
    Place here_;
    // The members of the state expanded: their saved games, and the walk to
    // each from the state's own scene.
    std::vector<std::string> memberRecords_;
    std::vector<std::vector<std::string>> memberWalks_;
    // The restarts' lines as played, each once (see SharedFindings::restarts).
    std::map<std::vector<std::string>, std::shared_ptr<const Action>> restartActions_;
    // Restarting the app and continuing from the state's own scene leads
    // back to that very state. A restart keeps nothing but the saved game,
    // and the saved games of a state's members differ only in the game
    // scene: so what it resets (the flags kept in memory only, the main
    // scene's objects) is already as a fresh start makes it, in every
    // member, and each member's scene shows as on arrival, instantiated
    // from that same game state as a Continue instantiates it. A restart
    // from a member then leads back to the member, and is not played;
    // except in a game scene that reads the scene-local memory (see
    // SceneMemory), which a restart forgets and the way in had set.
    bool ownSceneRestartsToItself_ = false;
    // The states this worker could not walk back to (see walkBackTo).
    std::unordered_set<int> notWalkable_;
    // By game scene and tap label: the lines of a plain navigation tap as
    // it was played (see walkedToMember).
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> walkLines_;
};

}  // namespace authoring
