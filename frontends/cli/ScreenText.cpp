// Describes the screen from the world's active tree.
#include "frontends/cli/ScreenText.h"

#include <set>
#include <sstream>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "frontends/cli/ObjectLabels.h"
#include "frontends/cli/Session.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"

namespace cli {

namespace {

std::vector<std::string> inventoryLines(engine::World& world, const ObjectLabels& labels) {
    std::vector<std::string> out;
    engine::Ref<Item> item = Item::find(world);
    if (!item || !Global::instance) return out;
    const std::vector<int>& positions = Global::instance->positions;
    for (size_t i = 0; i < item->list.size() && i < positions.size(); ++i) {
        engine::SceneObject* slot = item->list[i].get();
        if (!slot || !slot->activeInHierarchy() || positions[i] < 0) continue;
        std::string name = i < item->images.size() && item->images[i] ? labels.caption(*item->images[i]) : "";
        std::string line = "slot " + std::to_string(i) + ": " + (name.empty() ? "item" : name) + " (item " +
                           std::to_string(positions[i]) + ")";
        if (positions[i] == item->selected) line += ", selected";
        out.push_back(line);
    }
    return out;
}

// Texts and captions outside the controls, whose words already name the controls.
void shownTexts(engine::World& world, const ObjectLabels& labels, Screen& s) {
    std::set<const engine::SceneObject*> controls;
    for (auto& t : s.targets) controls.insert(t.object);
    auto oneLine = [](std::string text) {
        for (auto& ch : text)
            if (ch == '\n') ch = ' ';
        return text;
    };
    world.forEachActive([&](engine::SceneObject& o) {
        for (const engine::SceneObject* up = &o; up; up = up->parent())
            if (controls.count(up)) return;
        if (auto label = o.getComponent<engine::Label>())
            if (std::string text = oneLine(label->shownText()); !text.empty()) s.texts.push_back(text);
        if (auto picture = o.getComponent<engine::Picture>())
            if (std::string text = oneLine(labels.caption(*picture)); !text.empty()) s.pictures.push_back(text);
    });
}

}  // namespace

Screen describeScreen(Session& session) {
    engine::World& world = session.world();
    ObjectLabels labels(world, session.pictures());
    Screen s;
    s.topLevel = world.sceneName();
    s.gameScene = session.gameScene();
    s.targets = tapTargets(world);
    for (auto& t : s.targets) s.targetLabels.push_back(labels.label(*t.object));
    s.inventory = inventoryLines(world, labels);
    shownTexts(world, labels, s);
    return s;
}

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
