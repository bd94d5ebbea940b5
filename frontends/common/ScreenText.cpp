// Describes the screen from the world's active tree.
#include "frontends/common/ScreenText.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/runtime/World.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/ObjectLabels.h"
#include "frontends/common/Occlusion.h"
#include "frontends/common/TapTargets.h"
#include "game/inventory/Item.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace frontend {

namespace {

// Edges that touch count as inside. Used for covering, this means a panel hides an object only
// when it holds the whole of it; a part sticking out is enough to fail.
bool inside(const engine::RectF& outer, const engine::RectF& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// The walk starts at `o` itself, so an object counts as within itself.
bool within(const engine::SceneObject& o, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* up = &o; up; up = up->parent())
        if (up == &ancestor) return true;
    return false;
}

// Works on its own copy and turns line breaks into spaces, so that a text of several lines still
// takes a single output line.
std::string oneLine(std::string text) {
    for (auto& ch : text)
        if (ch == '\n') ch = ' ';
    return text;
}

// What the screen says, object by object, with the names of the controls.
class ScreenReader {
public:
    explicit ScreenReader(GameSession& session)
        : world_(session.world()),
          labels_(world_, session.pictures()),
          item_(Item::find(world_)),
          drawn_(engine::buildDisplayList(world_, session.pictures(), engine::approximateTextWidth)),
          occlusion_(drawn_, session.artCoverage()) {}

    // The slot's number counts from 1, as a player counts; its name is the
    // item it holds.
    int slotOf(const engine::SceneObject& o) const {
        // The result counts from 0; -1 stands for an object that is no slot, or for a world
        // without an Item.
        if (item_)
            for (size_t i = 0; i < item_->list.size(); ++i)
                if (item_->list[i].get() == &o) return int(i);
        return -1;
    }

    // Callers come here with a slot found through item_, so item_ is set and `slot` is not
    // negative; only the upper end is checked. A slot without an image, or whose image has no
    // caption, reads as "empty".
    std::string itemName(int slot) const {
        std::string name;
        if (slot < int(item_->images.size()) && item_->images[slot]) name = labels_.caption(*item_->images[slot]);
        return name.empty() ? "empty" : name;
    }

    // Names are kept for the life of the reader, since shownTexts may ask for the same control
    // once for each thing drawn on it. A reader serves a single describeScreen call, so a new
    // selection is read afresh the next time.
    std::string nameOf(const engine::SceneObject& control) {
        auto known = names_.find(&control);
        if (known != names_.end()) return known->second;
        std::string name;
        if (int slot = slotOf(control); slot >= 0) {
            name = "slot " + std::to_string(slot + 1) + ": " + itemName(slot);
            // `selected` is compared with the item number in the slot, not with the slot's index.
            // The test for >= 0 keeps a slot without an item from matching a negative `selected`.
            if (Global::instance && slot < int(Global::instance->positions.size()) &&
                Global::instance->positions[slot] >= 0 && Global::instance->positions[slot] == item_->selected)
                name += ", selected";
        } else {
            name = labels_.label(control);
        }
        names_[&control] = name;
        return name;
    }

    std::vector<std::string> inventoryLines() const {
        std::vector<std::string> out;
        if (!item_ || !Global::instance) return out;
        const std::vector<int>& positions = Global::instance->positions;
        for (size_t i = 0; i < item_->list.size() && i < positions.size(); ++i) {
            engine::SceneObject* slot = item_->list[i].get();
            // Hidden slots and slots without an item give no line, but the others keep their
            // number: with items in the first and third slots, the lines say "slot 1" and "slot
            // 3".
            if (!slot || !slot->activeInHierarchy() || positions[i] < 0) continue;
            std::string line = "slot " + std::to_string(i + 1) + ": " + itemName(int(i)) + " (item " +
                               std::to_string(positions[i]) + ")";
            if (positions[i] == item_->selected) line += ", selected";
            out.push_back(line);
        }
        return out;
    }

    // Children of `parent` laid out as a clue: at least two rows and two
    // columns of equal cells, every place filled, each showing words. The
    // inventory bar is a grid of slots, not a clue.
    std::vector<const engine::SceneObject*> gridCells(const engine::SceneObject& parent) const {
        if (parent.getComponent<Item>()) return {};
        // Sizes are cut to whole units, so cells 40.2 and 40.7 wide can share a group. Children
        // that are switched off or have no area are left out.
        std::map<std::pair<int, int>, std::vector<const engine::SceneObject*>> bySize;
        for (auto& child : parent.children())
            if (child->activeSelf() && child->size().x > 0 && child->size().y > 0)
                bySize[{int(child->size().x), int(child->size().y)}].push_back(child.get());
        // Groups are tried from the smallest width up, and the first one that forms a grid is
        // taken.
        for (auto& [size, cells] : bySize) {
            std::set<int> xs, ys;
            std::set<std::pair<int, int>> places;
            for (auto* c : cells) {
                xs.insert(int(c->position().x));
                ys.insert(int(c->position().y));
                places.insert({int(c->position().y), int(c->position().x)});
            }
            // Distinct places that number columns times rows leave neither gap nor overlap: six
            // cells on 3 columns and 2 rows pass because 3 * 2 = 6, while five cells on the same
            // lines fail.
            if (xs.size() < 2 || ys.size() < 2 || places.size() != cells.size() || cells.size() != xs.size() * ys.size())
                continue;
            bool worded = true;
            for (auto* c : cells) worded = worded && !labels_.shownWords(*c).empty();
            if (!worded) continue;
            std::vector<const engine::SceneObject*> sorted = cells;
            // Sorted by y and then by x, the order readGrid needs to tell where a row ends.
            std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) {
                return a->position().y != b->position().y ? a->position().y < b->position().y
                                                          : a->position().x < b->position().x;
            });
            return sorted;
        }
        return {};
    }

    TextGrid readGrid(const std::vector<const engine::SceneObject*>& cells) const {
        TextGrid grid;
        float rowY = cells.front()->position().y - 1;
        for (auto* c : cells) {
            if (c->position().y != rowY) grid.rows.emplace_back();
            rowY = c->position().y;
            // A cell's parts read as one word ("2■": switch 2, on); the words
            // within a part keep their spaces ("Candle, 1 leaf: F").
            std::string words;
            for (const std::string& part : labels_.shownParts(*c)) words += part;
            grid.rows.back().push_back(words);
        }
        return grid;
    }

    // Every text and caption the player can see, unless it is part of a
    // control's name: a control's own words name it, and the words of the
    // things drawn on it are told unless its name already says them (the
    // message under its Close, the fire in a lit stove). Nothing under a
    // blocking panel drawn above it is told, nor a drawing that what is drawn
    // over it hides, nor a picture named as the scene's title (the scene's
    // subject, already named); the cells of a grid are told as the grid.
    void shownTexts(Screen& s) {
        struct Drawn {
            engine::SceneObject* object;
            engine::RectF rect;
            bool blocks;
        };
        std::vector<Drawn> drawn;
        world_.forEachActive([&](engine::SceneObject& o) {
            bool blocks = false;
            for (auto& c : o.components()) blocks = blocks || c->blocksTaps();
            drawn.push_back({&o, engine::canvasRect(o), blocks});
        });
        auto covered = [&](size_t i) {
            for (size_t j = i + 1; j < drawn.size(); ++j)
                if (drawn[j].blocks && inside(drawn[j].rect, drawn[i].rect) && !within(*drawn[i].object, *drawn[j].object))
                    return true;
            return false;
        };
        std::vector<const engine::SceneObject*> gridded;
        for (size_t i = 0; i < drawn.size(); ++i) {
            engine::SceneObject& o = *drawn[i].object;
            bool inGrid = false;
            for (auto* cell : gridded) inGrid = inGrid || within(o, *cell);
            if (inGrid || covered(i)) continue;
            if (auto cells = gridCells(o); !cells.empty() && !occlusion_.hidden(o.path())) {
                s.grids.push_back(readGrid(cells));
                gridded.insert(gridded.end(), cells.begin(), cells.end());
            }
            const engine::SceneObject* control = nullptr;
            for (const engine::SceneObject* up = &o; up && !control; up = up->parent())
                if (isControl(*up)) control = up;
            if (control == &o) continue;
            auto told = [&](const std::string& text) {
                return text.empty() || (control && nameOf(*control).find(text) != std::string::npos) ||
                       occlusion_.hidden(o.path());
            };
            if (auto label = o.getComponent<engine::Label>())
                if (std::string text = oneLine(label->shownText()); !told(text)) s.texts.push_back(text);
            if (auto picture = o.getComponent<engine::Picture>())
                if (std::string text = oneLine(labels_.caption(*picture)); !told(text) && text != s.title)
                    s.pictures.push_back(text);
        }
    }

    // A timed event of the scene (a bridge being built, a river draining) is
    // under way; the message popup closing by itself is not one.
    bool happening() const {
        bool pending = false;
        world_.forEachActive([&](engine::SceneObject& o) {
            // The scheduler is asked component by component so that Message can be left out by its
            // type name.
            for (auto& c : o.components())
                pending = pending || (c->typeName() != "Message" && world_.scheduler().pendingFor(*c) > 0);
        });
        return pending;
    }

    // The title label of the game scene on the stage ("bg/title").
    std::string sceneTitle() const {
        engine::Ref<engine::SceneObject> stage = world_.find("stage");
        // Takes the first active child of the stage that has a bg/title label. Anything missing on
        // the way gives an empty title, which describeScreen then fills from the texts.
        if (stage)
            for (auto& scene : stage->children())
                if (scene->activeSelf())
                    if (engine::SceneObject* title = scene->child("bg/title"))
                        if (auto label = title->getComponent<engine::Label>()) return oneLine(label->shownText());
        return "";
    }

    std::string message() const {
        engine::Ref<engine::SceneObject> popup = world_.find("Message");
        if (!popup) return "";
        auto message = popup->getComponent<Message>();
        return message && message->messageText ? oneLine(message->messageText->shownText()) : "";
    }

private:
    engine::World& world_;
    ObjectLabels labels_;
    engine::Ref<Item> item_;
    engine::DisplayList drawn_;
    Occlusion occlusion_;
    std::map<const engine::SceneObject*, std::string> names_;
};

}  // namespace

Screen describeScreen(GameSession& session) {
    engine::World& world = session.world();
    ScreenReader reader(session);
    Screen s;
    s.topLevel = world.sceneName();
    s.gameScene = session.gameScene();
    s.targets = tapTargets(world);
    for (auto& t : s.targets) s.targetLabels.push_back(reader.nameOf(*t.object));
    s.inventory = reader.inventoryLines();
    // The scene's title first: a picture named as the scene is the scene.
    s.title = reader.sceneTitle();
    reader.shownTexts(s);
    s.happening = reader.happening();
    if (s.title.empty() && !s.texts.empty()) s.title = s.texts.front();
    s.message = reader.message();
    return s;
}

std::string formatScreen(const Screen& s) {
    std::ostringstream out;
    out << "scene: " << s.topLevel;
    if (!s.gameScene.empty()) out << ", game scene: " << s.gameScene;
    out << "\n";
    for (auto& t : s.pictures) out << "picture: " << t << "\n";
    for (auto& t : s.texts) out << "text: " << t << "\n";
    for (auto& grid : s.grids) {
        out << "grid of " << grid.rows.size() << " rows:\n";
        // Cells of several words are set apart by bars.
        bool worded = false;
        for (auto& row : grid.rows)
            for (auto& cell : row) worded = worded || cell.find(' ') != std::string::npos;
        for (auto& row : grid.rows) {
            out << "   ";
            for (size_t i = 0; i < row.size(); ++i) out << (i > 0 && worded ? " | " : " ") << row[i];
            out << "\n";
        }
    }
    if (s.happening) out << "something is happening (w waits for it)\n";
    if (s.targets.empty()) out << "nothing to tap\n";
    for (size_t i = 0; i < s.targets.size(); ++i) out << "  " << i + 1 << ". " << s.targetLabels[i] << "\n";
    if (!s.inventory.empty()) {
        out << "items:\n";
        for (auto& line : s.inventory) out << "  " << line << "\n";
    }
    return out.str();
}

}  // namespace frontend
