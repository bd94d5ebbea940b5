// The explorer's actions in a live world.
#include "authoring/ExploreActions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "frontends/cli/Commands.h"
#include "authoring/CliSession.h"
#include "frontends/common/TapTargets.h"
#include "game/areas/Room3_neome.h"
#include "game/inventory/Item.h"
#include "game/navigation/NavigationTable.h"
#include "game/state/Global.h"

namespace authoring {

using cli::splitCommand;
using frontend::findTapTarget;
using frontend::TapTarget;
using frontend::tapTargets;

namespace {

const char* const kSkippedTypes[] = {"Hint", "Hint2", "Hintpage", "HintMessage", "AdMobReward", "SystemWindow"};

// Operations that never read the inventory bar's selection: the navigation
// commands, the bar's own and the message popup's.
const char* const kSelectionBlindTypes[] = {"MoveMethod", "Item", "Message", "FadeOutScreen"};

bool ignoresSelection(const std::string& typeName) {
    return std::find(std::begin(kSelectionBlindTypes), std::end(kSelectionBlindTypes), typeName) !=
           std::end(kSelectionBlindTypes);
}

const double kSettleStep = 0.1;  // as in the "wait 0.1" lines
const int kMaxSettleSteps = 300;

const engine::Button* buttonOf(const engine::SceneObject& o) {
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<const engine::Button*>(c.get())) return b;
    return nullptr;
}

bool takesOrBlocksTaps(const engine::SceneObject& object) {
    for (auto& c : object.components())
        if (c->tappable() || c->blocksTaps()) return true;
    for (auto& child : object.children())
        if (takesOrBlocksTaps(*child)) return true;
    return false;
}

void walk(engine::SceneObject& object, const std::function<void(engine::Component&)>& visit) {
    for (auto& c : object.components())
        if (!isHintOrSettingsType(c->typeName()) && !sceneryShownBy(*c)) visit(*c);
    for (auto& child : object.children()) walk(*child, visit);
}

bool matches(const engine::SceneObject& o, const std::string& name) {
    std::string path = o.path();
    if (o.name() == name || path == name) return true;
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

// The shortest end of the object's path by which a `tap` line finds this
// very object first among the reachable ones.
std::string tapName(const std::vector<TapTarget>& targets, const engine::SceneObject& o) {
    std::string path = o.path();
    for (size_t from = path.size();;) {
        size_t slash = from == 0 ? std::string::npos : path.rfind('/', from - 1);
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        for (auto& t : targets)
            if (matches(*t.object, name)) {
                if (t.object == &o) return name;
                break;
            }
        if (slash == std::string::npos) return path;
        from = slash;
    }
}

// The slot index of the inventory bar's slot objects iconN, -1 for others.
int slotIndex(const engine::SceneObject& o) {
    const std::string& n = o.name();
    if (!o.parent() || o.parent()->name() != "Item" || n.size() < 5 || n.compare(0, 4, "icon") != 0) return -1;
    if (n.find_first_not_of("0123456789", 4) != std::string::npos) return -1;
    return std::atoi(n.c_str() + 4);
}

// "select N": tap the slot that holds item N, whichever it is.
std::string selectLine(int slot) {
    const std::vector<int>& positions = Global::instance->positions;
    if (slot < 0 || slot >= int(positions.size()) || positions[slot] < 0) return "";
    return "select " + std::to_string(positions[slot]);
}

// The game scene a button's navigation command moves to when that is all
// it does: one rule, no tests, no effects, one move.
std::string plainWalkTo(Session& session, const engine::Button& button) {
    if (button.onTap_.typeName != "MoveMethod") return "";
    const NavigationCommand* command = session.navigation().find(button.onTap_.operation);
    if (!command || command->rules.size() != 1) return "";
    const CommandRule& rule = command->rules.front();
    return rule.tests.empty() && rule.effects.empty() && rule.moves.size() == 1 ? rule.moves.front() : "";
}

}  // namespace

bool isHintOrSettingsType(const std::string& typeName) {
    return std::find(std::begin(kSkippedTypes), std::end(kSkippedTypes), typeName) != std::end(kSkippedTypes);
}

const engine::SceneObject* sceneryShownBy(const engine::Component& component) {
    const auto* flashing = dynamic_cast<const Room3_neome*>(&component);
    if (!flashing || !flashing->neome || takesOrBlocksTaps(*flashing->neome)) return nullptr;
    return flashing->neome.get();
}

int pendingEvents(engine::World& world) {
    // Most moments have nothing pending at all: no walk over the scene then.
    if (world.scheduler().pending() == 0) return 0;
    int pending = 0;
    walk(world.sceneRoot(), [&](engine::Component& c) { pending += int(world.scheduler().pendingFor(c)); });
    return pending;
}

std::string timedComponents(engine::World& world) {
    std::string out;
    if (world.scheduler().pending() == 0) return out;
    walk(world.sceneRoot(), [&](engine::Component& c) {
        if (c.typeName() != "Message" && world.scheduler().pendingFor(c) > 0)
            out += c.object().path() + ":" + c.typeName() + ";";
    });
    return out;
}

std::vector<std::string> shownPuzzles(Session& session) {
    std::vector<std::string> out;
    for (auto& t : tapTargets(session.world()))
        if (const engine::Button* b = buttonOf(*t.object); b && !b->puzzle_.empty())
            if (std::find(out.begin(), out.end(), b->puzzle_) == out.end()) out.push_back(b->puzzle_);
    return out;
}

std::vector<Action> availableActions(Session& session, const Solutions& solutions) {
    std::vector<Action> out;
    std::vector<std::string> slots, useLines;
    auto targets = tapTargets(session.world());
    for (auto& t : targets) {
        const engine::Button* button = buttonOf(*t.object);
        if (button && (isHintOrSettingsType(button->onTap_.typeName) || !button->puzzle_.empty())) continue;
        if (int slot = slotIndex(*t.object); slot >= 0) {
            if (std::string select = Global::instance ? selectLine(slot) : ""; !select.empty()) slots.push_back(select);
            continue;
        }
        std::string line = "tap " + tapName(targets, *t.object);
        out.push_back({Action::Tap, line, "", {line}, button ? plainWalkTo(session, *button) : ""});
        if (!button || !ignoresSelection(button->onTap_.typeName)) useLines.push_back(line);
    }
    // A selection is only ever worth something to the next tap: each item
    // is tried on every control that may read it, and examined.
    // Examining another item while a close-up is open is closing it and
    // examining the other: no state of its own.
    bool examining = openCloseUp(session) != nullptr;
    for (auto& slot : slots) {
        if (!examining) out.push_back({Action::Examine, slot + "; " + slot, "", {slot, slot}, ""});
        for (auto& use : useLines) out.push_back({Action::Tap, slot + "; " + use, "", {slot, use}, ""});
    }
    for (auto& id : shownPuzzles(session)) {
        auto it = solutions.find(id);
        if (it != solutions.end() && it->second.scene == session.gameScene())
            out.push_back({Action::Solve, "solve " + id, id, it->second.solve, ""});
    }
    if (pendingEvents(session.world()) > 0) out.push_back({Action::Wait, "wait", "", {}, ""});
    if (!session.gameScene().empty()) out.push_back({Action::Restart, "restart; continue", "", {"restart"}, ""});
    return out;
}

// The first reachable control bound to Type.Operation, as a tap line; "".
std::string tapLineFor(Session& session, const std::string& type, const std::string& operation) {
    auto targets = tapTargets(session.world());
    for (auto& t : targets)
        if (const engine::Button* b = buttonOf(*t.object); b && b->onTap_.typeName == type && b->onTap_.operation == operation)
            return "tap " + tapName(targets, *t.object);
    return "";
}

std::vector<std::string> tapLinesWithin(Session& session, const engine::SceneObject& root) {
    std::vector<std::string> out;
    auto targets = tapTargets(session.world());
    for (auto& t : targets)
        for (const engine::SceneObject* p = t.object; p; p = p->parent())
            if (p == &root) {
                out.push_back("tap " + tapName(targets, *t.object));
                break;
            }
    return out;
}

engine::SceneObject* openCloseUp(Session& session) {
    if (engine::Ref<engine::SceneObject> about = session.world().find("About"))
        for (auto& child : about->children())
            if (child->activeSelf()) return child.get();
    return nullptr;
}

bool stageHasTimedEvents(engine::World& world) {
    if (world.scheduler().pending() == 0) return false;
    engine::Ref<engine::SceneObject> stage = world.find("stage");
    bool pending = false;
    if (stage) walk(*stage, [&](engine::Component& c) { pending = pending || world.scheduler().pendingFor(c) > 0; });
    return pending;
}

bool inertCloseUp(Session& session) {
    if (!openCloseUp(session)) return false;
    for (auto& t : tapTargets(session.world())) {
        const engine::Button* b = buttonOf(*t.object);
        // The bar's examine button opens the same close-up again.
        if (slotIndex(*t.object) >= 0 || (b && (isHintOrSettingsType(b->onTap_.typeName) || b->onTap_.typeName == "Item")))
            continue;
        if (!b || b->onTap_.typeName != "About" || b->onTap_.operation != "OnClose") return false;
    }
    return true;
}

void dropMessage(Session& session, std::vector<std::string>& lines) {
    // The popup is its Message's own object, shown or hidden as a whole.
    bool shown = false;
    session.world().forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components()) shown = shown || c->typeName() == "Message";
    });
    if (!shown) return;
    std::string close = tapLineFor(session, "Message", "OnClose");
    std::string failure;
    if (close.empty() || !runLines(session, {close}, failure)) return;
    lines.push_back(close);
    settle(session, lines);
}

void dropSelection(Session& session, std::vector<std::string>& lines) {
    engine::World& world = session.world();
    auto item = Item::find(world);
    if (!item || item->selected < 0 || !Global::instance) return;
    std::string failure;
    if (engine::SceneObject* closeUp = openCloseUp(session)) {
        // Over the close-up of item K, another item selected is one tap
        // (K's slot) from K selected, and back.
        const std::string prefix = "about/Item";
        const std::string& source = closeUp->sourceName();
        if (source.rfind(prefix, 0) != 0) return;
        std::string examined = "select " + source.substr(prefix.size());
        if (item->selected == std::atoi(source.c_str() + prefix.size())) return;
        std::vector<std::string> tried = {examined};
        if (!runLines(session, {examined}, failure)) return;
        settle(session, tried);
        lines.insert(lines.end(), tried.begin(), tried.end());
        return;
    }
    std::string slotTap = "select " + std::to_string(item->selected);
    std::vector<std::string> tried = {slotTap};
    if (!runLines(session, {slotTap}, failure)) return;
    settle(session, tried);
    auto targets = tapTargets(world);
    for (auto& t : targets) {
        const engine::Button* button = buttonOf(*t.object);
        if (!button || button->onTap_.typeName != "About" || button->onTap_.operation != "OnClose") continue;
        std::string close = "tap " + tapName(targets, *t.object);
        if (!runLines(session, {close}, failure)) break;
        tried.push_back(close);
        settle(session, tried);
        break;
    }
    lines.insert(lines.end(), tried.begin(), tried.end());
}

void continueGame(Session& session, std::vector<std::string>& lines) {
    std::string failure;
    std::string line = tapLineFor(session, "Title", "OnLoadBtn");
    if (line.empty() || !runLines(session, {line}, failure)) return;
    lines.push_back(line);
    settle(session, lines);
    // The interstitial that a Continue brings, closed as soon as it shows.
    for (int i = 0; i < 3; ++i) {
        std::string problem;
        TapTarget close = findTapTarget(session.world(), "AdClose", problem);
        if (!close.object) break;
        lines.push_back("tap AdClose");
        runLines(session, {"tap AdClose"}, failure);
        settle(session, lines);
    }
}

bool runLines(Session& session, const std::vector<std::string>& lines, std::string& failure,
              std::vector<std::string>* concrete) {
    std::ostringstream discard;
    for (const std::string& line : lines) {
        std::string run = line;
        if (line.rfind("select ", 0) == 0) {
            int item = std::atoi(line.c_str() + 7), slot = -1;
            if (Global::instance) {
                const std::vector<int>& positions = Global::instance->positions;
                auto held = std::find(positions.begin(), positions.end(), item);
                if (held != positions.end()) slot = int(held - positions.begin());
            }
            if (slot < 0) {
                failure = line + ": no slot holds item " + std::to_string(item);
                return false;
            }
            run = "slot " + std::to_string(slot);
        }
        if (!runCommand(session, splitCommand(run), discard, failure)) {
            failure = run + ": " + failure;
            return false;
        }
        if (concrete) concrete->push_back(run);
    }
    return true;
}

void settle(Session& session, std::vector<std::string>& lines) {
    // One line per step: a replay then runs exactly the frames the first
    // run did. A step that switched the top-level scene is followed by one
    // more, in which the new scene starts.
    bool switched = false;
    for (int steps = 0; (session.fading() || switched) && steps < kMaxSettleSteps; ++steps) {
        int before = session.world().sceneSwitches();
        session.advance(kSettleStep);
        lines.push_back("wait 0.1");
        switched = session.world().sceneSwitches() != before;
    }
}

}  // namespace authoring
