// Describes the screen from the world's active tree.
#include "frontends/cli/ScreenText.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "frontends/cli/ObjectLabels.h"
#include "frontends/cli/Session.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"

namespace cli {

namespace {

// Lists the filled slots that are on screen. Slots and positions run in parallel, and a negative
// position marks an empty slot. With positions 3, -1, 5 and item 5 selected, slot 0 shows item 3,
// slot 1 is left out and slot 2 ends in ", selected".
std::vector<std::string> inventoryLines(engine::World& world, const ObjectLabels& labels) {
    std::vector<std::string> out;
    engine::Ref<Item> item = Item::find(world);
    if (!item || !Global::instance) return out;
    const std::vector<int>& positions = Global::instance->positions;
    for (size_t i = 0; i < item->list.size() && i < positions.size(); ++i) {
        engine::SceneObject* slot = item->list[i].get();
        if (!slot || !slot->activeInHierarchy() || positions[i] < 0) continue;
        // The image list may be shorter than the slots or hold null; such a slot, like one without
        // a caption, is called "item".
        std::string name = i < item->images.size() && item->images[i] ? labels.caption(*item->images[i]) : "";
        std::string line = "slot " + std::to_string(i) + ": " + (name.empty() ? "item" : name) + " (item " +
                           std::to_string(positions[i]) + ")";
        if (positions[i] == item->selected) line += ", selected";
        out.push_back(line);
    }
    return out;
}

bool isControl(const engine::SceneObject& o) {
    for (auto& c : o.components())
        if (c->tappable()) return true;
    return false;
}

// Shared edges count as inside, so a panel of exactly the same size as a text covers it.
bool inside(const engine::RectF& outer, const engine::RectF& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// Texts and captions that the player can see: not on a control (its words
// name the control) and not under a blocking panel drawn above them.
void shownTexts(engine::World& world, const ObjectLabels& labels, Screen& s) {
    struct Drawn {
        engine::SceneObject* object;
        engine::RectF rect;
        bool blocks;
    };
    // Kept in visiting order, which covered takes as drawing order: a higher index lies on top.
    std::vector<Drawn> drawn;
    world.forEachActive([&](engine::SceneObject& o) {
        bool blocks = false;
        for (auto& c : o.components()) blocks = blocks || c->blocksTaps();
        drawn.push_back({&o, engine::canvasRect(o), blocks});
    });
    // Looks for a later blocking object whose box holds this one's entirely. A partly covered text
    // still counts as visible. An ancestor does not hide its own descendants.
    auto covered = [&](size_t i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].blocks || !inside(drawn[j].rect, drawn[i].rect)) continue;
            bool ancestor = false;
            for (const engine::SceneObject* up = drawn[i].object; up && !ancestor; up = up->parent())
                ancestor = up == drawn[j].object;
            if (!ancestor) return true;
        }
        return false;
    };
    // Line breaks become spaces, because formatScreen prints one text per line.
    auto oneLine = [](std::string text) {
        for (auto& ch : text)
            if (ch == '\n') ch = ' ';
        return text;
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        engine::SceneObject& o = *drawn[i].object;
        bool onControl = false;
        // Starts at the object itself and climbs, so a label nested deep inside a button is left
        // out as well.
        for (const engine::SceneObject* up = &o; up && !onControl; up = up->parent()) onControl = isControl(*up);
        if (onControl || covered(i)) continue;
        if (auto label = o.getComponent<engine::Label>())
            if (std::string text = oneLine(label->shownText()); !text.empty()) s.texts.push_back(text);
        if (auto picture = o.getComponent<engine::Picture>())
            if (std::string text = oneLine(labels.caption(*picture)); !text.empty()) s.pictures.push_back(text);
    }
}

}  // namespace

// Collects the screen from the live world. The targets keep pointers to scene objects, so use them
// before the world moves on.
Screen describeScreen(Session& session) {
    engine::World& world = session.world();
    ObjectLabels labels(world, session.pictures());
    Screen s;
    s.topLevel = world.sceneName();
    s.gameScene = session.gameScene();
    s.targets = tapTargets(world);
    engine::Ref<Item> item = Item::find(world);
    for (auto& t : s.targets) {
        std::string label = labels.label(*t.object);
        // An icon slot says so, since its icon alone reads like a thing in the scene.
        if (item)
            for (size_t i = 0; i < item->list.size(); ++i)
                if (item->list[i].get() == t.object) label = "slot " + std::to_string(i) + ": " + label;
        // One label is pushed per target, in the same order; formatScreen relies on the two lists
        // matching by index.
        s.targetLabels.push_back(label);
    }
    s.inventory = inventoryLines(world, labels);
    shownTexts(world, labels, s);
    return s;
}

// Controls are numbered from 1 while slots keep their index from 0, so the first control may read
// "1. slot 0: ...". Empty sections are left out, except that a screen without targets says so.
std::string formatScreen(const Screen& s) {
    std::ostringstream out;
    out << "scene: " << s.topLevel;
    if (!s.gameScene.empty()) out << ", game scene: " << s.gameScene;
    out << "\n";
    for (auto& t : s.pictures) out << "picture: " << t << "\n";
    for (auto& t : s.texts) out << "text: " << t << "\n";
    if (s.targets.empty()) out << "nothing to tap\n";
    for (size_t i = 0; i < s.targets.size(); ++i) out << "  " << i + 1 << ". " << s.targetLabels[i] << "\n";
    if (!s.inventory.empty()) {
        out << "items:\n";
        for (auto& line : s.inventory) out << "  " << line << "\n";
    }
    return out.str();
}

}  // namespace cli
