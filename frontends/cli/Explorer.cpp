// The breadth-first search of the explorer and the rebuilding of states.
#include "frontends/cli/Explorer.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/core/World.h"
#include "game/state/Global.h"

namespace cli {

namespace {

const double kWaitStep = 3.0;  // the longest single step of a wait
const double kWaitGrain = 0.1;

std::string waitLine(double seconds) {
    std::ostringstream out;
    out << "wait " << seconds;
    return out.str();
}

}  // namespace

Explorer::Explorer(SessionOptions options, Solutions solutions, ExploreLimits limits)
    : options_(std::move(options)), solutions_(std::move(solutions)), limits_(std::move(limits)) {
    options_.savePath.clear();
    options_.out = nullptr;
    options_.logEcho = nullptr;
    options_.firstScene = "splash";
    for (auto& [id, s] : solutions_) e_.solutions[id].scene = s.scene;
}

void Explorer::freshSession() {
    session_ = std::make_unique<Session>();
    std::string error;
    // The options were checked when the command opened its own session.
    session_->open(options_, error);
}

// Turns a saved game into its index in e_.records, adding it when its hash is new. Equal hashes
// share one index, so expand can compare saved games as ints.
int Explorer::recordId(const SavedRecord& record) {
    std::uint64_t h = recordHash(record);
    auto it = recordsByHash_.find(h);
    if (it != recordsByHash_.end()) return it->second;
    e_.records.push_back(record);
    recordsByHash_[h] = int(e_.records.size()) - 1;
    return int(e_.records.size()) - 1;
}

// Sets up the recipe's base in session_, then runs its lines. Boot starts the app over a recorded
// saved game, and Continue goes on from there into the main scene. The result tells only whether
// the lines ran; callers compare fingerprints to learn whether the intended state was reached.
bool Explorer::rebuild(const Recipe& recipe) {
    ++e_.restores;
    if (recipe.base == Recipe::Fresh) {
        freshSession();
        session_->boot("splash");
    } else {
        const SavedRecord& record = e_.records[recipe.record];
        // The open session is reused if its store can be made to match the record. A leftover key
        // that the record lacks forces a new session, into which the record is written again.
        if (!session_ || !writeRecord(session_->prefs(), record)) {
            freshSession();
            writeRecord(session_->prefs(), record);
        }
        session_->boot("splash");
        if (recipe.base == Recipe::Continue && Global::instance) {
            // What the title's Continue does for the game, without the title.
            Global::instance->load = true;
            // Two frames run before the fade is looked at. The loop after them gives up after 100
            // steps of 0.1, so an endless fade costs 10 virtual seconds, not a hang.
            session_->world().requestScene("main");
            session_->frame();
            session_->frame();
            // Coarse frames: the fade-in only has to be over.
            for (int i = 0; session_->fading() && i < 100; ++i) session_->world().step(0.1);
        }
    }
    std::string failure;
    return runLines(*session_, recipe.lines, failure);
}

// Brings session_ back to a known state and proves it by fingerprint. The state's own recipe comes
// first, then the longer replay from state 0, which replaces the recipe if it works.
bool Explorer::restore(int state) {
    ExploredState& s = e_.states[state];
    if (rebuild(s.recipe) && takeSnapshot(*session_).hash == s.hash) return true;
    // The whole way from the start, as a last resort.
    Recipe full = e_.states[0].recipe;
    for (const Action* a : pathTo(e_, state)) full.lines.insert(full.lines.end(), a->lines.begin(), a->lines.end());
    if (rebuild(full) && takeSnapshot(*session_).hash == s.hash) {
        s.recipe = std::move(full);
        return true;
    }
    e_.problems.push_back("state " + std::to_string(state) + " (" + s.summary.toplevel + " " + s.summary.scene +
                          ") plays out differently when replayed; it was not searched further");
    return false;
}

// Returns the state with this fingerprint, creating it if it is new. A known state keeps the
// parent and recipe of the way it was first found; a later way only becomes an edge in expand.
int Explorer::intern(const Snapshot& snap, int parent, const Action& via) {
    auto it = byHash_.find(snap.hash);
    if (it != byHash_.end()) return it->second;
    ExploredState s;
    s.hash = snap.hash;
    s.summary = snap.summary;
    s.record = recordId(snap.record);
    s.parent = parent;
    s.via = via;
    if (parent < 0) {
        s.recipe.lines = via.lines;
    } else if (via.kind == Action::Restart) {
        // A restart drops the parent's lines, since what came before matters only through the
        // saved game. The Boot base does the restarting itself, so the action's first line is left
        // out.
        s.recipe = {Recipe::Boot, e_.states[parent].record, {via.lines.begin() + 1, via.lines.end()}};
    } else {
        s.recipe = e_.states[parent].recipe;
        s.recipe.lines.insert(s.recipe.lines.end(), via.lines.begin(), via.lines.end());
    }
    e_.states.push_back(std::move(s));
    int id = int(e_.states.size()) - 1;
    byHash_[snap.hash] = id;
    // A state in the goal scene is recorded but not searched beyond.
    if (snap.summary.toplevel != limits_.goal) queue_.push_back(id);
    return id;
}

// Performs the action on the live session and adds the follow-up steps to action.lines, which
// intern copies into the new state's recipe. On false a line failed partway, so the session must
// be restored before it is used again.
bool Explorer::apply(Action& action, std::uint64_t from) {
    std::string failure;
    if (action.kind == Action::Wait) {
        // On to the next timed event, step by step, until something changes.
        for (double waited = 0; waited < limits_.maxWait && pendingEvents(session_->world()) > 0;) {
            double step = kWaitStep;
            if (auto due = session_->world().scheduler().nextDue()) {
                double until = *due - session_->world().now();
                // Rounds up to the next tenth and adds one more, so that the step ends past the
                // event: due in 1.23 s gives 1.3 + 0.1 = 1.4. The 1e-6 keeps rounding noise from
                // adding another tenth. An overdue event gives 0.1; one 5 s away gives 3 and
                // leaves the rest to later rounds.
                step = std::clamp(std::ceil(until / kWaitGrain - 1e-6) * kWaitGrain + kWaitGrain, kWaitGrain, kWaitStep);
            }
            action.lines.push_back(waitLine(step));
            session_->advance(step);
            waited += step;
            if (takeSnapshot(*session_).hash != from) break;
        }
        settle(*session_, action.lines);
        return true;
    }
    if (!runLines(*session_, action.lines, failure)) {
        if (action.kind == Action::Solve) {
            SolutionCheck& check = e_.solutions[action.puzzle];
            if (check.failure.empty()) check.failure = failure;
        }
        return false;
    }
    settle(*session_, action.lines);
    if (action.kind == Action::Restart) {
        continueGame(*session_, action.lines);
        return true;
    }
    dropMessage(*session_, action.lines);
    dropSelection(*session_, action.lines);
    return true;
}

// Judges a solution already played from this state, then goes back and plays the wrong lines from
// the same state. Something counts as opened when the saved game or the game scene differs from
// the state's. The session is left wherever the wrong lines lead.
void Explorer::checkSolution(int state, const Action& action, const Snapshot& after) {
    SolutionCheck& check = e_.solutions[action.puzzle];
    const ExploredState& s = e_.states[state];
    ++check.tried;
    if (check.openedAt < 0 && (after.record != e_.records[s.record] || after.summary.scene != s.summary.scene))
        check.openedAt = state;
    if (!restore(state)) return;
    std::string failure;
    if (!runLines(*session_, solutions_[action.puzzle].wrong, failure)) {
        if (check.failure.empty()) check.failure = failure;
        return;
    }
    std::vector<std::string> ignored;
    settle(*session_, ignored);
    Snapshot wrong = takeSnapshot(*session_);
    if (check.wrongOpenedAt < 0 && (wrong.record != e_.records[s.record] || wrong.summary.scene != s.summary.scene))
        check.wrongOpenedAt = state;
}

void Explorer::expand(int state) {
    e_.states[state].expanded = true;
    // A state that a Continue of its own saved game rebuilds needs no other
    // recipe.
    ExploredState& s = e_.states[state];
    bool live = false;
    // Only worth a try where the game has just saved.
    bool saved = s.parent < 0 || e_.states[s.parent].record != s.record;
    if (saved && !s.summary.scene.empty() && !(s.recipe.base == Recipe::Continue && s.recipe.lines.empty())) {
        Recipe fast{Recipe::Continue, s.record, {}};
        // The shortcut is taken only if it yields the same fingerprint. A difference that the
        // saved game does not carry, such as an unsaved flag, leaves the work to restore.
        if (rebuild(fast) && takeSnapshot(*session_).hash == s.hash) {
            e_.states[state].recipe = fast;
            ++e_.fastRestores;
            live = true;
        }
    }
    if (!live && !restore(state)) return;
    for (auto& id : shownPuzzles(*session_))
        if (!solutions_.count(id) && !e_.undeclared.count(id)) e_.undeclared[id] = session_->gameScene();
    std::vector<Action> actions = availableActions(*session_, solutions_);
    const std::uint64_t from = e_.states[state].hash;
    live = true;
    for (Action& action : actions) {
        if (!live && !restore(state)) return;
        live = false;
        if (!apply(action, from)) continue;
        if (action.kind == Action::Tap && action.lines.size() >= 2 && action.lines[0] == action.lines[1] &&
            inertCloseUp(*session_))
            continue;
        Snapshot after = takeSnapshot(*session_);
        if (action.kind == Action::Solve) checkSolution(state, action, after);
        if (after.hash == from) {
            // Nothing in the fingerprint changed, so the next action can use the session as it
            // stands. After a Solve it cannot, because checkSolution has played the wrong lines in
            // it.
            live = action.kind != Action::Solve;
            continue;
        }
        int next = intern(after, state, action);
        auto& edges = e_.states[state].next;
        if (std::find(edges.begin(), edges.end(), next) == edges.end()) edges.push_back(next);
    }
}

void Explorer::search() {
    while (head_ < queue_.size()) {
        // Checked only between expansions, so the last one may overshoot: with a limit of 1000,
        // 999 states and five new ones make 1004.
        if (e_.states.size() >= limits_.maxStates) {
            e_.complete = false;
            break;
        }
        int state = queue_[head_++];
        expand(state);
        if (limits_.progress && head_ % 500 == 0)
            *limits_.progress << "explore: " << head_ << " states searched, " << e_.states.size() << " found\n";
    }
    session_.reset();
}

Exploration Explorer::run() {
    freshSession();
    session_->boot("splash");
    Action start{Action::Tap, "start", "", {}};
    settle(*session_, start.lines);
    intern(takeSnapshot(*session_), -1, start);
    search();
    return std::move(e_);
}

// Searches on from one state of an earlier exploration, which becomes state 0 here. The earlier
// records are copied in the same order because the state and its recipe name them by index.
Exploration Explorer::runFrom(const Exploration& earlier, int start) {
    e_.records = earlier.records;
    for (size_t i = 0; i < e_.records.size(); ++i) recordsByHash_[recordHash(e_.records[i])] = int(i);
    const ExploredState& from = earlier.states[start];
    ExploredState root = from;
    root.parent = -1;
    root.next.clear();
    root.expanded = false;
    root.via = {Action::Tap, "start", "", {}};
    e_.states.push_back(root);
    byHash_[root.hash] = 0;
    queue_.push_back(0);
    session_.reset();
    search();
    return std::move(e_);
}

// Follows the parents back and returns the actions in playing order, without the root's. The
// pointers lead into e.states and last only while it stays unchanged.
std::vector<const Action*> Explorer::pathTo(const Exploration& e, int state) {
    std::vector<const Action*> out;
    for (int s = state; s > 0 && e.states[s].parent >= 0; s = e.states[s].parent) out.push_back(&e.states[s].via);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace cli
