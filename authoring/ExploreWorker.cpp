// Rebuilding a state and trying its actions (see ExploreWorker.h).
#include "authoring/ExploreWorker.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "authoring/ExploreHints.h"
#include "engine/runtime/World.h"
#include "game/inventory/Item.h"
#include "game/navigation/Move.h"
#include "game/state/Global.h"

namespace authoring {

namespace {

const double kWaitStep = 3.0;  // the longest single step of a wait
const double kWaitGrain = 0.1;
// A close-up is a small thing: one with more states than this is a content
// problem, not something to search.
const size_t kMostCloseUpStates = 64;
// Walking back to a state that is not its scene as it shows on arrival
// (a photo raised, a close-up open after a pickup, a timed event pending):
// to the nearest state before it that is, then its actions since replayed.
// Each try that fails costs the scene built once more: a few tries, and a
// state that failed once is not tried again.
const int kMostWalkBackTries = 8;

std::string waitLine(double seconds) {
    std::ostringstream out;
    out << "wait " << seconds;
    return out.str();
}

// "select 7; select 7; select 6; tap lid; tap close": the lines without the waits.
std::string labelOf(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& line : lines)
        if (line.rfind("wait ", 0) != 0) out += (out.empty() ? "" : "; ") + line;
    return out;
}

}  // namespace

ExploreWorker::ExploreWorker(const SessionOptions& options, const Solutions& solutions, const ExploreLimits& limits,
                             SharedFindings& shared)
    : options_(options), solutions_(solutions), limits_(limits), shared_(shared) {}

ExploreWorker::~ExploreWorker() = default;

bool ExploreWorker::freshSession() {
    session_ = std::make_unique<Session>();
    std::string error;
    // The search opened the same pack before it started the workers; a pack
    // that cannot be opened now (changed on disk meanwhile) rebuilds nothing.
    if (session_->open(options_, error)) return true;
    session_.reset();
    return false;
}

bool ExploreWorker::rebuild(const Exploration& e, const Recipe& recipe, Expansion& out) {
    ++out.restores;
    // A session of the worker's own is kept from one rebuild to the next, its
    // pack and parsed templates with it: a fresh install only forgets the
    // saved game in memory.
    const bool forgotten = session_ && session_->forgetSavedGame();
    if (!forgotten && !freshSession()) return false;
    if (recipe.base == Recipe::Fresh) {
        session_->boot("splash");
    } else {
        writeRecord(session_->prefs(), unpackRecord(e.records[recipe.record]));
        session_->boot("splash");
        if (recipe.base == Recipe::Continue && Global::instance) {
            // What the title's Continue does for the game, without the title.
            Global::instance->load = true;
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

bool ExploreWorker::walkBack(const std::string& record, const std::string& scene, std::uint64_t hash) {
    if (!session_ || scene.empty() || session_->gameScene().empty() || !Global::instance) return false;
    engine::Ref<engine::SceneObject> stageOwner = session_->world().find("Move");
    engine::Ref<Move> move = stageOwner ? stageOwner->getComponent<Move>() : nullptr;
    engine::Ref<Item> bar = Item::find(session_->world());
    if (!move || !bar) return false;
    // What the live game shows over the stage is put down: an open close-up
    // and a selection.
    if (engine::SceneObject* closeUp = openCloseUp(*session_)) session_->world().destroy(*closeUp);
    bar->OnDeselect();
    // Progress made since: the state's saved game loaded into the live game
    // as a Continue reads it, and the bar shown from it. What the saved game
    // does not hold (flags kept in memory only) must already be as in the
    // state: the fingerprint below tells. The game in memory may have moved
    // on without saving (lock wheels turned): then the saved game is loaded
    // once more over it.
    bool loaded = false;
    if (packRecord(session_->prefs().entries()) != record) {
        if (!writeRecord(session_->prefs(), unpackRecord(record))) return false;
        loaded = true;
    }
    for (;; loaded = true) {
        if (loaded) {
            Global::instance->OnLoad();
            // The bar as a Continue builds it: every slot shown, then those
            // the saved game leaves empty hidden (CreateItemlist shows none).
            for (auto& slot : bar->list)
                if (slot) slot->setActive(true);
            bar->CreateItemlist();
        }
        move->OnMove(scene);
        session_->frame();
        if (stateFingerprint(*session_) == hash) return true;
        if (loaded) return false;
    }
}

bool ExploreWorker::walkBackTo(const Exploration& e, int state) {
    std::vector<const Action*> since;
    int at = state, tries = 0;
    for (; at >= 0; at = e.states[at].parent) {
        const ExploredState& s = e.states[at];
        if (!s.summary.timed && !s.summary.scene.empty() && !notWalkable_.count(at)) {
            // Out of the main game scene (on the title, at the ending) the
            // live game walks nowhere: no fault of the state's.
            const bool inGame = session_ && !session_->gameScene().empty();
            if (walkBack(e.records[s.record], s.summary.scene, s.hash)) break;
            if (inGame) notWalkable_.insert(at);
            if (++tries == kMostWalkBackTries) return false;
        }
        // A rebuild replays the actions since the nearest state with a way
        // of its own to rebuild it (see Explorer::recipeOf): from further
        // back a walk is no quicker.
        if (s.recipe) return false;
        since.push_back(&e.states[at].via);
    }
    if (at < 0) return false;
    std::string failure;
    for (auto a = since.rbegin(); a != since.rend(); ++a)
        if (!runLines(*session_, (*a)->lines, failure)) return false;
    return since.empty() || stateFingerprint(*session_) == e.states[state].hash;
}

bool ExploreWorker::walkBackHere() { return walkBack(here_.record, here_.scene, here_.hash); }

bool ExploreWorker::restore(const Exploration& e, int state, Expansion& out) {
    const ExploredState& s = e.states[state];
    if (here_.member > 0) {
        // A member walks back from anywhere in the game scene; else from
        // the state's own scene, rebuilt first.
        if (walkBackHere()) {
            ++out.walkBacks;
            return true;
        }
        Place member = here_;
        here_ = {state, 0, s.hash, e.records[s.record], s.summary.scene, s.summary.timed};
        bool back = restore(e, state, out);
        here_ = member;
        std::string failure;
        return back && (walkBackHere() || (runLines(*session_, memberWalks_[here_.member], failure) &&
                                           stateFingerprint(*session_) == here_.hash));
    }
    if (walkBackTo(e, state)) {
        ++out.walkBacks;
        return true;
    }
    if (rebuild(e, out.recipe ? *out.recipe : Explorer::recipeOf(e, state), out) && stateFingerprint(*session_) == s.hash)
        return true;
    // The whole way from the start, as a last resort.
    Recipe full = *e.states[0].recipe;
    for (const Action* a : Explorer::pathTo(e, state)) full.lines.insert(full.lines.end(), a->lines.begin(), a->lines.end());
    if (rebuild(e, full, out) && stateFingerprint(*session_) == s.hash) {
        out.recipe = std::move(full);
        out.byContinue = false;
        return true;
    }
    out.problems.push_back("state " + std::to_string(state) + " (" + s.summary.toplevel + " " + s.summary.scene +
                           ") plays out differently when replayed; it was not searched further");
    return false;
}

bool ExploreWorker::apply(Action& action, std::uint64_t from, std::string& failure) {
    if (action.kind == Action::Wait) {
        // On to the next timed event, step by step, until something changes.
        for (double waited = 0; waited < limits_.maxWait && pendingEvents(session_->world()) > 0;) {
            double step = kWaitStep;
            if (auto due = session_->world().scheduler().nextDue()) {
                double until = *due - session_->world().now();
                step = std::clamp(std::ceil(until / kWaitGrain - 1e-6) * kWaitGrain + kWaitGrain, kWaitGrain, kWaitStep);
            }
            action.lines.push_back(waitLine(step));
            session_->advance(step);
            waited += step;
            if (stateFingerprint(*session_) != from) break;
        }
        settle(*session_, action.lines);
        return true;
    }
    if (!runLines(*session_, action.lines, failure)) return false;
    settle(*session_, action.lines);
    if (action.kind == Action::Restart) {
        continueGame(*session_, action.lines);
        return true;
    }
    dropMessage(*session_, action.lines);
    dropSelection(*session_, action.lines);
    return true;
}

bool ExploreWorker::checkHints(const Exploration& e, int state, Expansion& out) {
    const std::uint64_t progress = progressHash(here_.record);
    if (here_.timed || here_.scene.empty() || shared_.hintsPlayed.find(progress) || !hintButtonShown(*session_))
        return true;
    shared_.hintsPlayed.store(progress, true);
    const std::uint64_t before = fingerprintWithoutHintFlags(*session_);
    for (std::size_t i = 0; i < hintOutcomes().size(); ++i) {
        if (i > 0 && !restore(e, state, out)) return false;
        HintFlow flow = playHintFlow(*session_, i);
        ++out.hintFlows;
        if (!flow.watchLine.empty()) out.adLines.push_back(flow.watchLine);
        if (!flow.played)
            out.hintFaults.push_back({state, flow.outcome, flow.failure});
        else if (fingerprintWithoutHintFlags(*session_) != before)
            out.hintFaults.push_back({state, flow.outcome, ""});
        if (!flow.offered) break;
    }
    return restore(e, state, out);
}

void ExploreWorker::checkSolution(const Exploration& e, int state, const Action& action, const Snapshot& after,
                                  Expansion& out) {
    const std::string& before = here_.record;
    Expansion::SolutionTry t{action.puzzle, true, false, false, ""};
    t.opened = after.record != before || after.summary.scene != here_.scene;
    if (restore(e, state, out)) {
        std::string failure;
        if (runLines(*session_, solutions_.at(action.puzzle).wrong, failure)) {
            std::vector<std::string> ignored;
            settle(*session_, ignored);
            Snapshot wrong = takeSnapshot(*session_);
            t.wrongOpened = wrong.record != before || wrong.summary.scene != here_.scene;
        } else {
            t.failure = failure;
        }
    }
    out.solutionTries.push_back(std::move(t));
}

void ExploreWorker::addEdge(Action action, Snapshot after, const KnownStates& known, Expansion& out) const {
    std::uint64_t hash = after.hash;
    std::optional<Snapshot> snapshot;
    if (!known.count(hash)) snapshot = std::move(after);
    out.edges.push_back({std::move(action), hash, std::move(snapshot), here_.member});
}

bool ExploreWorker::walkedTo(const Snapshot& after, std::uint64_t withoutStage, const KnownStates& known) {
    const StateSummary& to = after.summary;
    return !to.timed && !to.scene.empty() && !known.count(after.hash) &&
           after.record == recordWithScene(here_.record, to.scene) && closeUpFingerprint(*session_) == withoutStage &&
           walkBack(after.record, to.scene, after.hash);
}

bool ExploreWorker::walkedToMember(Action& action, Expansion& out) {
    if (action.walkTo.empty()) return false;
    auto member = std::find_if(out.members.begin(), out.members.end(),
                               [&](const Member& m) { return m.hash && m.scene == action.walkTo; });
    auto played = walkLines_.find({here_.scene, action.label});
    if (member == out.members.end() || played == walkLines_.end()) return false;
    const int to = int(member - out.members.begin());
    if (to == here_.member) return true;
    action.lines = played->second;
    out.edges.push_back({std::move(action), member->hash, std::nullopt, here_.member, to});
    return true;
}

CloseUpWays ExploreWorker::searchCloseUp(const Exploration& e, int state, const std::vector<std::string>& opening,
                                         Expansion& out) {
    CloseUpWays ways;
    std::vector<std::vector<std::string>> inside{opening};
    std::set<std::uint64_t> seen{closeUpFingerprint(*session_)}, closed;
    std::string failure;
    for (size_t i = 0; i < inside.size(); ++i) {
        if (i == kMostCloseUpStates) {
            out.problems.push_back("the close-up opened by \"" + labelOf(opening) + "\" in game scene " +
                                   here_.scene + " has more than " +
                                   std::to_string(kMostCloseUpStates) + " states; the rest were not searched");
            break;
        }
        if (!restore(e, state, out) || !runLines(*session_, inside[i], failure)) continue;
        const std::uint64_t here = closeUpFingerprint(*session_);
        bool live = true;
        for (Action& action : availableActions(*session_, solutions_)) {
            if (action.kind != Action::Tap) continue;
            if (!live && (!restore(e, state, out) || !runLines(*session_, inside[i], failure))) break;
            live = false;
            if (!apply(action, 0, failure)) continue;
            std::vector<std::string> way = inside[i];
            way.insert(way.end(), action.lines.begin(), action.lines.end());
            const std::uint64_t now = closeUpFingerprint(*session_);
            if (!openCloseUp(*session_)) {
                if (closed.insert(now).second) ways.emplace_back(way.begin() + long(opening.size()), way.end());
            } else if (now == here) {
                live = true;
            } else if (seen.insert(now).second) {
                inside.push_back(std::move(way));
            }
        }
    }
    return ways;
}

bool ExploreWorker::followWays(const Exploration& e, int state, const CloseUpWays& ways,
                               const KnownStates& known, Expansion& out) {
    std::string failure;
    for (auto& way : ways) {
        if (!restore(e, state, out)) return false;
        if (!runLines(*session_, way, failure)) continue;
        Snapshot after = takeSnapshot(*session_);
        if (after.hash != here_.hash) addEdge({Action::Tap, labelOf(way), "", way, ""}, std::move(after), known, out);
    }
    return true;
}

bool ExploreWorker::examine(const Exploration& e, int state, Action& action, std::uint64_t withoutStage,
                            const KnownStates& known, Expansion& out) {
    const std::uint64_t opening = withoutStage ? recordHash(std::to_string(withoutStage) + "|" + action.label) : 0;
    if (opening)
        if (std::optional<CloseUpWays> ways = shared_.openings.find(opening))
            return followWays(e, state, *ways, known, out);
    if (!restore(e, state, out)) return false;
    std::string failure;
    if (!apply(action, here_.hash, failure)) return true;
    if (inertCloseUp(*session_)) {
        if (opening) shared_.openings.store(opening, {});
        return true;
    }
    if (!openCloseUp(*session_) || stageHasTimedEvents(session_->world())) {
        // No close-up to search on its own, or a timed event of the game
        // scene that may come while it is open: the state as it stands.
        Snapshot after = takeSnapshot(*session_);
        if (after.hash != here_.hash) addEdge(std::move(action), std::move(after), known, out);
        return true;
    }
    CloseUpWays ways = waysThroughCloseUp(e, state, action.lines, out);
    if (opening) shared_.openings.store(opening, ways);
    return followWays(e, state, ways, known, out);
}

CloseUpWays ExploreWorker::waysThroughCloseUp(const Exploration& e, int state, const std::vector<std::string>& opening,
                                              Expansion& out) {
    const std::uint64_t closeUp = closeUpFingerprint(*session_);
    std::optional<CloseUpWays> ways = shared_.closeUps.find(closeUp);
    if (!ways) {
        ways = searchCloseUp(e, state, opening, out);
        shared_.closeUps.store(closeUp, *ways);
    }
    for (auto& way : *ways) way.insert(way.begin(), opening.begin(), opening.end());
    return std::move(*ways);
}

Expansion ExploreWorker::expand(const Exploration& e, int state, const KnownStates& known) {
    Expansion out;
    const ExploredState& s = e.states[state];
    here_ = {state, 0, s.hash, e.records[s.record], s.summary.scene, s.summary.timed};
    // A state that a Continue of its own saved game rebuilds needs no other
    // recipe. Only worth a try where the game has just saved, and not
    // needed where the live game walks back to it.
    bool live = walkBackTo(e, state);
    out.walkBacks += live;
    bool saved = s.parent < 0 || e.states[s.parent].record != s.record;
    if (!live && saved && !s.summary.timed && !s.summary.scene.empty() && !(s.recipe && s.recipe->base == Recipe::Continue && s.recipe->lines.empty())) {
        Recipe fast{Recipe::Continue, s.record, {}};
        if (rebuild(e, fast, out) && stateFingerprint(*session_) == s.hash) {
            out.recipe = fast;
            out.byContinue = true;
            live = true;
        }
    }
    if (!live && !restore(e, state, out)) return out;
    if (!checkHints(e, state, out)) return out;
    out.rebuilt = true;
    ownSceneRestartsToItself_ = false;
    const std::uint64_t withoutStage = s.summary.timed ? 0 : closeUpFingerprint(*session_);
    out.members.push_back({s.summary.scene, s.hash});
    memberRecords_ = {here_.record};
    memberWalks_ = {{}};
    for (size_t m = 0; m < out.members.size(); ++m) {
        if (m > 0) {
            here_ = {state, int(m), out.members[m].hash, memberRecords_[m], out.members[m].scene, false};
            if (!restore(e, state, out)) {
                // Not the same again when walked to once more: the walks to
                // it lead to a state of its own, rebuilt as any other.
                for (auto& edge : out.edges)
                    if (edge.member == int(m)) edge.member = -1;
                out.members[m] = {};
                continue;
            }
        }
        if (!tryActions(e, known, withoutStage, out)) {
            out.rebuilt = false;
            return out;
        }
    }
    return out;
}

bool ExploreWorker::tryActions(const Exploration& e, const KnownStates& known, std::uint64_t withoutStage,
                               Expansion& out) {
    const int state = here_.state;
    const std::uint64_t hash = here_.hash, record = recordHash(here_.record);
    const bool walks = limits_.freeMovesAsOne && withoutStage != 0 && !here_.scene.empty();
    for (auto& id : shownPuzzles(*session_))
        if (!solutions_.count(id)) out.undeclared.emplace_back(id, session_->gameScene());
    std::vector<Action> actions = availableActions(*session_, solutions_);
    const bool openedBefore = openCloseUp(*session_) != nullptr;
    bool live = true;
    for (Action& action : actions) {
        if (action.kind == Action::Examine) {
            // Over a live session too: the close-up's ways start from a rebuild.
            if (!examine(e, state, action, withoutStage, known, out)) return false;
            live = false;
            continue;
        }
        if (action.kind == Action::Restart) {
            if (here_.member > 0 && ownSceneRestartsToItself_ && !readsSceneMemory(here_.scene)) continue;
            if (std::optional<SharedFindings::Restarted> restarted = shared_.restarts.find(record);
                restarted && (restarted->hash == hash || known.count(restarted->hash))) {
                if (restarted->hash != hash)
                    out.edges.push_back({*restarted->action, restarted->hash, std::nullopt, here_.member});
                else if (here_.member == 0)
                    ownSceneRestartsToItself_ = true;
                continue;
            }
        }
        if (walks && walkedToMember(action, out)) continue;
        if (!live && !restore(e, state, out)) return false;
        live = false;
        if (std::string failure; !apply(action, hash, failure)) {
            // A solution that cannot even be entered was not tried.
            if (action.kind == Action::Solve) out.solutionTries.push_back({action.puzzle, false, false, false, failure});
            continue;
        }
        if (action.kind == Action::Tap && !here_.timed && !openedBefore && openCloseUp(*session_) &&
            !stageHasTimedEvents(session_->world())) {
            // A pickup shows the item's close-up: its ways that end with it
            // closed are the moves, as for a close-up opened by examining.
            if (!followWays(e, state, waysThroughCloseUp(e, state, action.lines, out), known, out)) return false;
            continue;
        }
        Snapshot after = takeSnapshot(*session_);
        if (action.kind == Action::Restart) {
            std::shared_ptr<const Action>& played = restartActions_[action.lines];
            if (!played) played = std::make_shared<const Action>(action);
            shared_.restarts.store(record, {after.hash, played});
            if (here_.member == 0 && after.hash == hash) ownSceneRestartsToItself_ = true;
        }
        if (action.kind == Action::Solve) checkSolution(e, state, action, after, out);
        if (after.hash == hash) {
            live = action.kind != Action::Solve;
            continue;
        }
        // A walk to a member found before, or to a game scene that becomes one.
        int member = -1;
        for (size_t m = 0; m < out.members.size() && member < 0; ++m)
            if (out.members[m].hash == after.hash) member = int(m);
        if (member < 0 && walks && action.kind == Action::Tap && walkedTo(after, withoutStage, known)) {
            member = int(out.members.size());
            out.members.push_back({after.summary.scene, after.hash});
            memberRecords_.push_back(after.record);
            memberWalks_.push_back(memberWalks_[here_.member]);
            memberWalks_.back().insert(memberWalks_.back().end(), action.lines.begin(), action.lines.end());
        }
        if (!action.walkTo.empty()) walkLines_[{here_.scene, action.label}] = action.lines;
        if (member >= 0) out.edges.push_back({std::move(action), after.hash, std::move(after), here_.member, member});
        else addEdge(std::move(action), std::move(after), known, out);
    }
    return true;
}

}  // namespace authoring
