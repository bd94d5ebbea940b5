// The breadth-first search of the explorer: rounds of expansions by the
// workers, taken in in the order of the queue.
#include "authoring/Explorer.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "authoring/ExploreProgress.h"
#include "authoring/ExploreWorker.h"

namespace authoring {

namespace {

// States in a round: enough that a worker with a slow state (an item
// close-up to search) keeps the others busy till the round ends, few enough
// that what a round finds stays small. The same for any number of workers:
// which states a round puts off for a later one depends on where it ends,
// and the search must find the same whatever their number.
const size_t kStatesPerRound = 256;
// States a round passes over for a later one before it makes do with fewer.
const size_t kMostPutOff = 2 * kStatesPerRound;

}  // namespace

Explorer::Explorer(SessionOptions options, Solutions solutions, ExploreLimits limits)
    : options_(std::move(options)), solutions_(std::move(solutions)), limits_(std::move(limits)) {
    // These four are overridden whatever the caller passed. The workers hold a reference to
    // options_ rather than a copy, so it has to be settled before search() starts them.
    options_.savePath.clear();
    options_.out = nullptr;
    options_.logEcho = nullptr;
    options_.firstScene = "splash";
    // Each declared puzzle gets its entry up front, so one the search never meets still shows in
    // the result, with tried at 0.
    for (auto& [id, s] : solutions_) e_.solutions[id].scene = s.scene;
}

// Stores each saved game once, taking equal hashes for equal records. Records are only ever
// appended, so an index handed out stays good for states and recipes.
int Explorer::recordId(const std::string& record) {
    std::uint64_t h = recordHash(record);
    auto it = recordsByHash_.find(h);
    if (it != recordsByHash_.end()) return it->second;
    e_.records.push_back(record);
    recordsByHash_[h] = int(e_.records.size()) - 1;
    return int(e_.records.size()) - 1;
}

int Explorer::actionId(const Action& action) {
    std::string key = std::to_string(int(action.kind)) + "\n" + action.label + "\n" + action.puzzle;
    for (auto& line : action.lines) key += "\n" + line;
    auto [it, added] = actionsByText_.emplace(std::move(key), int(e_.actions.size()));
    if (added) e_.actions.push_back(action);
    return it->second;
}

int Explorer::intern(const Snapshot& snap, int parent, const Action& via, int fromRecord) {
    auto it = byHash_.find(snap.hash);
    if (it != byHash_.end()) return it->second.first;
    ExploredState s;
    s.hash = snap.hash;
    s.summary = snap.summary;
    s.record = recordId(snap.record);
    s.parent = parent;
    s.via = via;
    s.members.push_back({snap.summary.scene, snap.hash});
    if (parent < 0) s.recipe = Recipe{Recipe::Fresh, -1, via.lines};
    else if (via.kind == Action::Restart) {
        // The app restarts from the saved game of the member it was closed in.
        auto restart = std::find(via.lines.begin(), via.lines.end(), "restart");
        s.recipe = Recipe{Recipe::Boot, fromRecord, {restart + 1, via.lines.end()}};
    }
    e_.states.push_back(std::move(s));
    progressOf_.push_back(progressHash(snap.record));
    int id = int(e_.states.size()) - 1;
    byHash_[snap.hash] = {id, 0};
    if (snap.summary.toplevel == limits_.goal) return id;
    if (limits_.byHintStep && parent >= 0 && snap.summary.hintStep != stepSearched_) {
        e_.states[id].stepExit = true;
        considerNextStart(id);
        return id;
    }
    enqueue(id);
    return id;
}

std::vector<int> Explorer::nextRound(size_t most) {
    std::vector<int> round, later;
    std::unordered_set<std::uint64_t> progress;
    size_t at = head_;
    for (; at < queue_.size() && round.size() < most && later.size() < kMostPutOff; ++at) {
        const int s = queue_[at];
        if (!limits_.freeMovesAsOne || progress.insert(progressOf_[s]).second) round.push_back(s);
        else later.push_back(s);
    }
    std::copy(later.begin(), later.end(), std::copy(round.begin(), round.end(), queue_.begin() + long(head_)));
    return round;
}

// Queues a state at most once in the whole search: the flag stays set after the state is expanded.
void Explorer::enqueue(int state) {
    if (queued_.size() <= size_t(state)) queued_.resize(e_.states.size());
    if (queued_[state]) return;
    queued_[state] = true;
    queue_.push_back(state);
}

void Explorer::considerNextStart(int state) {
    if (nextStart_ < 0) {
        nextStart_ = state;
        return;
    }
    // The next step up the ladder first, so that no step goes unsearched
    // (the ladder goes back a row once, hence "up, else the lowest").
    auto rank = [&](int s) {
        // Lower rank wins. With step 5 searched, steps 6 and 8 rank 6 and 8, while 3 and 4 rank
        // 1003 and 1004: 6 is taken first, and 3 when nothing lies above. This holds for steps
        // below 1000.
        int step = e_.states[s].summary.hintStep;
        return step > stepSearched_ ? step : step + 1000;
    };
    // Ids grow with the distance from the start: of two that did as much,
    // the smaller one is the nearer.
    const StateSummary &candidate = e_.states[state].summary, &best = e_.states[nextStart_].summary;
    if (rank(state) != rank(nextStart_)) {
        if (rank(state) < rank(nextStart_)) nextStart_ = state;
    } else if (candidate.done() != best.done()) {
        if (candidate.done() > best.done()) nextStart_ = state;
    } else if (state < nextStart_) {
        nextStart_ = state;
    }
}

// Called once the queue has run dry. Clearing nextStart_ lets the new step gather its own
// candidates; those passed over remain step exits, and count again only when another edge leads to
// them.
bool Explorer::nextStep() {
    if (!limits_.byHintStep || nextStart_ < 0) return false;
    int start = nextStart_;
    nextStart_ = -1;
    ExploredState& s = e_.states[start];
    s.stepExit = false;
    stepSearched_ = s.summary.hintStep;
    e_.stepStarts.push_back(start);
    enqueue(start);
    return true;
}

void Explorer::takeInMembers(int state, const Expansion& found) {
    ExploredState& s = e_.states[state];
    if (!found.members.empty()) s.members = found.members;
    for (size_t m = 1; m < s.members.size(); ++m)
        if (s.members[m].hash) byHash_.emplace(s.members[m].hash, std::make_pair(state, int(m)));
}

void Explorer::takeIn(int state, Expansion& found) {
    ExploredState& s = e_.states[state];
    // A state that could not be rebuilt is a problem of its own, not a soft-lock.
    s.expanded = found.rebuilt;
    e_.restores += found.restores;
    e_.walkBacks += found.walkBacks;
    if (found.recipe) {
        s.recipe = std::move(*found.recipe);
        e_.fastRestores += found.byContinue;
    }
    e_.problems.insert(e_.problems.end(), found.problems.begin(), found.problems.end());
    for (auto& [id, scene] : found.undeclared) e_.undeclared.emplace(id, scene);
    e_.hintFlows += found.hintFlows;
    e_.hintFaults.insert(e_.hintFaults.end(), found.hintFaults.begin(), found.hintFaults.end());
    e_.adLines.insert(found.adLines.begin(), found.adLines.end());
    for (auto& t : found.solutionTries) {
        SolutionCheck& check = e_.solutions[t.puzzle];
        if (check.failure.empty()) check.failure = t.failure;
        if (!t.entered) continue;
        ++check.tried;
        if (t.opened && check.openedAt < 0) check.openedAt = state;
        if (t.wrongOpened && check.wrongOpenedAt < 0) check.wrongOpenedAt = state;
    }
    // The walk from the state's own scene to each member, for the ways on
    // from it: the first walk found to each.
    std::vector<std::optional<std::vector<std::string>>> walks(e_.states[state].members.size());
    walks[0].emplace();
    for (auto& edge : found.edges)
        if (edge.member >= 0 && walks[edge.from] && !walks[edge.member]) {
            walks[edge.member] = *walks[edge.from];
            walks[edge.member]->insert(walks[edge.member]->end(), edge.action.lines.begin(), edge.action.lines.end());
        }
    for (auto& edge : found.edges) {
        const int action = actionId(edge.action);
        auto moved = [&](int to, int toMember) {
            auto& moves = e_.states[state].moves;
            for (const Transition& m : moves)
                if (m.from == edge.from && m.to == to && m.toMember == toMember) return;
            moves.push_back({edge.from, to, toMember, action});
        };
        if (edge.member >= 0) {
            moved(state, edge.member);
            continue;
        }
        auto known = byHash_.find(edge.hash);
        int next = -1, nextMember = 0;
        if (known != byHash_.end()) {
            std::tie(next, nextMember) = known->second;
        } else {
            Action via = edge.action;
            via.lines = *walks[edge.from];
            via.lines.insert(via.lines.end(), edge.action.lines.begin(), edge.action.lines.end());
            int fromRecord = edge.from == 0 ? e_.states[state].record : recordId(memberRecord(e_, state, edge.from));
            next = intern(*edge.snapshot, state, via, fromRecord);
        }
        moved(next, nextMember);
        // A state that ended an earlier step may belong to this one, or
        // end this one too.
        if (ExploredState& n = e_.states[next]; n.stepExit && n.summary.hintStep == stepSearched_) {
            n.stepExit = false;
            enqueue(next);
        } else if (n.stepExit) {
            considerNextStart(next);
        }
        auto& edges = e_.states[state].next;
        if (std::find(edges.begin(), edges.end(), next) == edges.end()) edges.push_back(next);
    }
}

void Explorer::search() {
    const unsigned jobs = std::max(1u, limits_.jobs);
    ExploreProgress progress(limits_.progress, limits_.progressInPlace);
    auto figures = [&] {
        return ProgressFigures{e_.states.size(), head_, queue_.size() - head_,
                               limits_.byHintStep ? "hint step " + std::to_string(stepSearched_) : ""};
    };
    std::vector<int> round;
    std::vector<Expansion> found;
    std::atomic<size_t> nextInRound{0};
    SharedFindings shared;
    bool finished = false;
    // Twice a round: once when the workers may start, once when they are done.
    std::barrier sync(std::ptrdiff_t(jobs) + 1);
    // Where the scene-local memory counts, for every worker's fingerprints
    // as for the start's.
    if (!memory_) {
        std::string error;
        if (Session pack; pack.open(options_, error)) memory_ = sceneMemory(pack.templates(), pack.navigation());
    }
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            countSceneMemoryIn(memory_);
            ExploreWorker worker(options_, solutions_, limits_, shared);
            for (;;) {
                sync.arrive_and_wait();
                if (finished) return;
                for (size_t i; (i = nextInRound++) < round.size();) found[i] = worker.expand(e_, round[i], byHash_);
                sync.arrive_and_wait();
            }
        });
    if (limits_.byHintStep && e_.stepStarts.empty() && !queue_.empty()) {
        stepSearched_ = e_.states[queue_.front()].summary.hintStep;
        e_.stepStarts.push_back(queue_.front());
    }
    while ((head_ < queue_.size() || nextStep()) && e_.complete) {
        round = nextRound(kStatesPerRound);
        found.assign(round.size(), {});
        nextInRound = 0;
        sync.arrive_and_wait();
        sync.arrive_and_wait();
        for (size_t i = 0; i < round.size(); ++i) takeInMembers(round[i], found[i]);
        for (size_t i = 0; i < round.size(); ++i) {
            if (e_.states.size() >= limits_.maxStates) {
                e_.complete = false;
                break;
            }
            ++head_;
            takeIn(round[i], found[i]);
        }
        progress.update(figures());
    }
    progress.finish(figures());
    finished = true;
    sync.arrive_and_wait();
    for (auto& w : workers) w.join();
}

Exploration Explorer::run() {
    {
        Session session;
        std::string error;
        if (!session.open(options_, error) || !session.boot("splash")) {
            e_.problems.push_back("the game cannot be started: " +
                                  (error.empty() ? std::string("the splash scene does not load") : error));
            return std::move(e_);
        }
        memory_ = sceneMemory(session.templates(), session.navigation());
        countSceneMemoryIn(memory_);
        Action start{Action::Tap, "start", "", {}, ""};
        settle(session, start.lines);
        intern(takeSnapshot(session), -1, start, -1);
        countSceneMemoryIn(std::nullopt);
    }
    search();
    return std::move(e_);
}

Exploration Explorer::runFrom(const Exploration& earlier, int start) {
    e_.records = earlier.records;
    for (size_t i = 0; i < e_.records.size(); ++i) recordsByHash_[recordHash(e_.records[i])] = int(i);
    const ExploredState& from = earlier.states[start];
    ExploredState root = from;
    root.recipe = recipeOf(earlier, start);
    root.parent = -1;
    root.next.clear();
    root.expanded = false;
    root.via = {Action::Tap, "start", "", {}, ""};
    root.members.resize(1);
    root.moves.clear();
    e_.states.push_back(root);
    progressOf_.push_back(progressHash(e_.records[root.record]));
    byHash_[root.hash] = {0, 0};
    enqueue(0);
    search();
    return std::move(e_);
}

std::string Explorer::memberRecord(const Exploration& e, int state, int member) {
    const ExploredState& s = e.states[state];
    const std::string& own = e.records[s.record];
    return member == 0 ? own : recordWithScene(own, s.members[member].scene);
}

// Climbs to the nearest ancestor with a recipe, then appends the lines since, oldest first. If 9
// came from 4 and 4 from 0, and only 0 has a recipe, the result is that recipe, then the lines of
// 4, then those of 9.
Recipe Explorer::recipeOf(const Exploration& e, int state) {
    std::vector<const std::vector<std::string>*> since;
    int s = state;
    for (; !e.states[s].recipe; s = e.states[s].parent) since.push_back(&e.states[s].via.lines);
    Recipe recipe = *e.states[s].recipe;
    for (auto lines = since.rbegin(); lines != since.rend(); ++lines)
        recipe.lines.insert(recipe.lines.end(), (*lines)->begin(), (*lines)->end());
    return recipe;
}

// Leaves out the start's own `via`. The pointers reach into `e` and last only as long as its
// states stay put.
std::vector<const Action*> Explorer::pathTo(const Exploration& e, int state) {
    std::vector<const Action*> out;
    for (int s = state; s > 0 && e.states[s].parent >= 0; s = e.states[s].parent) out.push_back(&e.states[s].via);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace authoring
