// Fingerprints of the world for the explorer.
#include "authoring/ExploreState.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "authoring/ExploreActions.h"
#include "authoring/CliSession.h"
#include "authoring/SceneMemory.h"
#include "game/hints/HintLadder.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"
#include "game/state/ProgressFlags.h"

namespace authoring {

namespace {

// FNV-1a: the same fingerprint on every platform and every run.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool isSlotKey(const std::string& key) {
    return key.rfind("positions", 0) == 0 && key.size() > 9 && key.find_first_not_of("0123456789", 9) == std::string::npos;
}

std::string sortedText(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    std::string out;
    for (int v : values) out += std::to_string(v) + ",";
    return out;
}

// What a fingerprint covers: everything, all but the game scene on the
// stage (its objects and its name in the game state), or all but the hint
// flags (in the saved game and in memory).
enum class Scope { Whole, WithoutStage, WithoutHintFlags };

bool isHintFlag(const ProgressFlag& flag) {
    for (std::size_t i = 0; i < kHintLadderSize; ++i)
        if (kHintLadder[i].hintFlag && kHintLadder[i].hintFlag == flag.member) return true;
    return false;
}

bool isHintKey(const std::string& key) {
    static const std::vector<std::string> keys = hintFlagKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void recordText(std::string& out, const SavedRecord& record, Scope scope) {
    std::vector<int> slots;
    for (auto& [key, value] : record) {
        if (isSlotKey(key) && std::holds_alternative<int>(value)) {
            slots.push_back(std::get<int>(value));
            continue;
        }
        if (scope == Scope::WithoutStage && key == "presentScene") continue;
        if (scope == Scope::WithoutHintFlags && isHintKey(key)) continue;
        out += key;
        out += '=';
        out += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
        out += ';';
    }
    if (!slots.empty()) out += "slots=" + sortedText(slots) + ";";
}

// Where this thread's fingerprints count the game's scene-local memory;
// unset: everywhere.
thread_local std::optional<SceneMemory> sceneMemoryRead;

bool returnSceneCountsIn(const std::string& scene) {
    return !sceneMemoryRead || !sceneMemoryRead->returnScene || sceneMemoryRead->returnScene->count(scene);
}

bool panelFlagsCountIn(const std::string& scene) { return !sceneMemoryRead || sceneMemoryRead->panelFlags.count(scene); }

void globalText(std::string& out, const Global& g, Scope scope) {
    const bool returnSceneCounts = returnSceneCountsIn(g.presentScene);
    const bool panelFlagsCount = panelFlagsCountIn(g.presentScene);
    out += "|global:" + (scope == Scope::WithoutStage ? "" : g.presentScene) + ";" +
           (returnSceneCounts ? g.modori : "") + ";" + (g.jpn ? "j" : "e") + (g.load ? "L" : "-");
    for (auto& s : g.status) out += s + ",";
    out += sortedText(g.positions);
    for (const ProgressFlag& flag : progressFlags()) {
        if (scope == Scope::WithoutHintFlags && isHintFlag(flag)) continue;
        if (!flag.saved && !panelFlagsCount && isPanelFlag(flag.key)) continue;
        out += g.*flag.member ? '1' : '0';
    }
    for (int d : g.pass1) out += char('0' + d % 10);
    for (int d : g.pass2) out += char('0' + d % 10);
}

// Appends the object's path, with the slot of the inventory bar it lies in
// (if any) made anonymous: "main/Item/icon*/Image"; true when it lies in a
// slot. The root's name is left out.
bool appendViewPath(std::string& out, const engine::SceneObject& o) {
    thread_local std::vector<const engine::SceneObject*> chain;
    chain.clear();
    chain.push_back(&o);
    for (const engine::SceneObject* p = &o; p->parent() && p->parent()->parent(); p = p->parent())
        chain.push_back(p->parent());
    bool inSlot = false;
    for (size_t i = chain.size(); i-- > 0;) {
        const engine::SceneObject& p = *chain[i];
        const bool slot = i + 1 < chain.size() && chain[i + 1]->name() == "Item" && p.name().rfind("icon", 0) == 0;
        inSlot = inSlot || slot;
        out += slot ? std::string_view("icon*") : std::string_view(p.name());
        if (i > 0) out += '/';
    }
    return inSlot;
}

// One line per shown object of the scene: its path, and what it shows. The
// slots' lines are sorted, so that the order the items sit in does not count.
void viewText(std::string& out, engine::World& world, Scope scope) {
    out += "|view:";
    std::vector<std::string> slotLines;
    std::string slotLine;
    engine::Ref<engine::SceneObject> stage = world.find("stage");
    // Scenery on a timer (a component's flashing picture) does not count;
    // the component comes before what it shows.
    thread_local std::vector<const engine::SceneObject*> scenery;
    scenery.clear();
    world.forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components())
            if (const engine::SceneObject* shown = sceneryShownBy(*c)) scenery.push_back(shown);
        // Full-screen advertisement panels count by their presence only:
        // their countdown changes on its own. Banners do not count at all:
        // they come and go with the ad network and have their own strip
        // below the game's controls.
        bool overlay = false, banner = false;
        for (const engine::SceneObject* p = &o; p; p = p->parent()) {
            if (scope == Scope::WithoutStage && p == stage.get()) return;
            if (std::find(scenery.begin(), scenery.end(), p) != scenery.end()) return;
            if (p == &world.overlayRoot()) overlay = true;
            if (p->parent() == &world.overlayRoot() && p->name() == "AdBanner") banner = true;
        }
        if (banner) return;
        if (overlay) {
            out += o.path();
            out += '\n';
            return;
        }
        // A slot's line is put aside, the others go straight on.
        const size_t start = out.size();
        const bool inSlot = appendViewPath(out, o);
        for (auto& c : o.components()) {
            if (auto* label = dynamic_cast<engine::Label*>(c.get())) {
                out += '\'';
                out += label->shownText();
            }
            // The picture of an item in a slot does not count: the bar
            // draws it from the item's number, a close-up changes it
            // for show only (a lit match), nothing reads it, and the
            // next time the bar is drawn from the saved game it is the
            // plain one again.
            if (auto* picture = dynamic_cast<engine::Picture*>(c.get()); picture && !(inSlot && o.name() == "Image")) {
                out += '@';
                out += picture->sprite().resource;
            }
            if (auto* button = dynamic_cast<engine::Button*>(c.get()); button && !button->interactable_) out += "#off";
        }
        if (inSlot) {
            slotLines.emplace_back(out, start);
            out.resize(start);
        } else {
            out += '\n';
        }
    });
    std::sort(slotLines.begin(), slotLines.end());
    for (auto& line : slotLines) {
        out += line;
        out += '\n';
    }
}

// `timed`: the scene's timedComponents. Written into one text kept by the
// thread: a search takes millions of fingerprints.
std::uint64_t fingerprint(Session& session, const SavedRecord& record, Scope scope, const std::string& timed) {
    engine::World& world = session.world();
    thread_local std::string text;
    text = "top:";
    text += world.sceneName();
    text += "|saved:";
    recordText(text, record, scope);
    if (const Global* g = Global::instance.get()) globalText(text, *g, scope);
    if (auto item = Item::find(world)) text += "|selected:" + std::to_string(item->selected);
    viewText(text, world, scope);
    text += "|timed:";
    text += timed;
    return fnv1a(text);
}

}  // namespace

void countSceneMemoryIn(std::optional<SceneMemory> memory) { sceneMemoryRead = std::move(memory); }

bool readsSceneMemory(const std::string& scene) { return returnSceneCountsIn(scene) || panelFlagsCountIn(scene); }

std::uint64_t closeUpFingerprint(Session& session) {
    return fingerprint(session, session.prefs().entries(), Scope::WithoutStage, timedComponents(session.world()));
}

std::vector<std::string> hintFlagKeys() {
    std::vector<std::string> out;
    for (const ProgressFlag& flag : progressFlags())
        if (flag.saved && isHintFlag(flag)) out.push_back(flag.key);
    return out;
}

std::uint64_t fingerprintWithoutHintFlags(Session& session) {
    return fingerprint(session, session.prefs().entries(), Scope::WithoutHintFlags, timedComponents(session.world()));
}

std::uint64_t stateFingerprint(Session& session) {
    return fingerprint(session, session.prefs().entries(), Scope::Whole, timedComponents(session.world()));
}

Snapshot takeSnapshot(Session& session) {
    engine::World& world = session.world();
    Snapshot snap;
    SavedRecord record = session.prefs().entries();
    snap.record = packRecord(record);
    snap.summary.toplevel = world.sceneName();
    snap.summary.scene = session.gameScene();
    if (const Global* g = Global::instance.get()) {
        for (size_t i = 0; i < g->status.size(); ++i) {
            if (g->status[i] == "got") snap.summary.got.push_back(int(i));
            if (g->status[i] == "used") snap.summary.used.push_back(int(i));
        }
        for (int p : g->positions) snap.summary.slotsFilled += p != -1;
        snap.summary.hintStep = int(&currentHintRow(*g) - kHintLadder);
        for (const ProgressFlag& flag : progressFlags()) snap.summary.flagsSet += g->*flag.member;
    }
    const std::string timed = timedComponents(world);
    snap.summary.timed = !timed.empty();
    snap.hash = fingerprint(session, record, Scope::Whole, timed);
    return snap;
}

namespace {

// Values of a saved game never hold this control character.
const char kEntryEnd = '\x1e';

// The keys of the saved games, each numbered once for the whole process:
// a packed saved game names its keys by number (the keys are most of a
// saved game's text, and the search keeps millions of them). Each thread
// keeps a copy of the table and asks the shared one only for a key or a
// number it does not know yet.
class KeyNumbers {
public:
    static int numberOf(const std::string& key) {
        Copy& copy = local();
        auto it = copy.numbers.find(key);
        if (it != copy.numbers.end()) return it->second;
        std::lock_guard<std::mutex> lock(mutex());
        auto [shared, added] = sharedNumbers().emplace(key, int(sharedKeys().size()));
        if (added) sharedKeys().push_back(key);
        refresh(copy);
        return shared->second;
    }
    static const std::string& keyOf(int number) {
        Copy& copy = local();
        if (size_t(number) >= copy.keys.size()) {
            std::lock_guard<std::mutex> lock(mutex());
            refresh(copy);
        }
        return copy.keys.at(size_t(number));
    }

private:
    struct Copy {
        std::vector<std::string> keys;
        std::unordered_map<std::string, int> numbers;
    };
    static Copy& local() {
        thread_local Copy copy;
        return copy;
    }
    // Under the lock.
    static void refresh(Copy& copy) {
        for (size_t i = copy.keys.size(); i < sharedKeys().size(); ++i) {
            copy.keys.push_back(sharedKeys()[i]);
            copy.numbers.emplace(sharedKeys()[i], int(i));
        }
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& sharedKeys() {
        static std::vector<std::string> keys;
        return keys;
    }
    static std::unordered_map<std::string, int>& sharedNumbers() {
        static std::unordered_map<std::string, int> numbers;
        return numbers;
    }
};

// Seven bits a byte, the last byte below 0x80.
void putNumber(std::string& out, unsigned n) {
    for (; n >= 0x80; n >>= 7) out += char(0x80 | (n & 0x7f));
    out += char(n);
}

unsigned takeNumber(const std::string& in, size_t& at) {
    unsigned n = 0;
    for (int shift = 0;; shift += 7) {
        auto byte = static_cast<unsigned char>(in[at++]);
        n |= unsigned(byte & 0x7f) << shift;
        if (byte < 0x80) return n;
    }
}

// Small numbers of either sign in few bytes: 0, -1, 1, -2, ... as 0, 1, 2, 3, ...
unsigned zigzag(int n) { return (unsigned(n) << 1) ^ unsigned(n >> 31); }
int unzigzag(unsigned n) { return int(n >> 1) ^ -int(n & 1); }

}  // namespace

// Each entry: its key's number, doubled, plus one for a text; then a
// number as above, or the text and kEntryEnd.
std::string packRecord(const SavedRecord& record) {
    std::string out;
    for (auto& [key, value] : record) {
        const bool text = std::holds_alternative<std::string>(value);
        putNumber(out, unsigned(KeyNumbers::numberOf(key)) * 2 + text);
        if (text) {
            out += std::get<std::string>(value);
            out += kEntryEnd;
        } else {
            putNumber(out, zigzag(std::get<int>(value)));
        }
    }
    return out;
}

SavedRecord unpackRecord(const std::string& packed) {
    SavedRecord out;
    for (size_t at = 0; at < packed.size();) {
        const unsigned head = takeNumber(packed, at);
        const std::string& key = KeyNumbers::keyOf(int(head / 2));
        if (head % 2) {
            size_t end = packed.find(kEntryEnd, at);
            out.emplace_back(key, packed.substr(at, end - at));
            at = end + 1;
        } else {
            out.emplace_back(key, unzigzag(takeNumber(packed, at)));
        }
    }
    return out;
}

std::string recordWithScene(const std::string& packed, const std::string& scene) {
    SavedRecord record = unpackRecord(packed);
    for (auto& [key, value] : record)
        if (key == "presentScene") value = scene;
    return packRecord(record);
}

std::uint64_t recordHash(const std::string& packed) { return fnv1a(packed); }

std::uint64_t progressHash(const std::string& packed) {
    std::string text;
    recordText(text, unpackRecord(packed), Scope::WithoutStage);
    return fnv1a(text);
}

bool writeRecord(engine::Preferences& prefs, const SavedRecord& record) {
    std::unordered_set<std::string_view> keys;
    for (auto& entry : record) keys.insert(entry.first);
    for (auto& [key, value] : prefs.entries())
        if (!keys.count(key)) return false;
    for (auto& [key, value] : record) {
        if (std::holds_alternative<int>(value)) prefs.setInt(key, std::get<int>(value));
        else prefs.setString(key, std::get<std::string>(value));
    }
    return true;
}

}  // namespace authoring
