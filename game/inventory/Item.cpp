// Item: the inventory bar. Slot pictures, selection, pickup and use of items,
// the close-up of an item, and the start of each play of the main game scene
// (saved game restored or a new game reset, then the music).
#include "game/inventory/Item.h"

#include <charconv>

#include "engine/content/TemplateCache.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Message.h"
#include "game/state/Global.h"

namespace {

const char* const kWrongNumber = "アイテム番号が間違っています アイテム番号：";
const int kPickupSound = 1;
const double kFullBagSeconds = 2.0;

std::string closeUpResource(int itemNumber) { return "about/Item" + std::to_string(itemNumber); }

}  // namespace

void Item::onCreate() {
    Global* state = Global::instance.get();
    if (!state) {
        world().log().error("Item: no game state (Global) is loaded; the inventory bar stays empty");
        return;
    }
    Global& g = *state;
    totalItems = g.totalItems;
    selected = -1;
    totalIcons = 10;

    // The search result is matched by name, because the index in list must equal the number in the
    // name: list[3] is "icon3". slotIndex and Global's positions count the same way.
    std::vector<engine::Ref<engine::SceneObject>> tagged = world().findWithTag("icon");
    list.assign(totalIcons, {});
    for (int i = 0; i < totalIcons; ++i) {
        std::string name = "icon" + std::to_string(i);
        for (auto& slot : tagged)
            if (slot->name() == name) {
                list[i] = slot;
                break;
            }
        if (!list[i]) slotError("has no shown slot object named \"" + name + "\" tagged \"icon\"");
    }
    // This only sizes the vector to the slots. Zero does not mean empty here, since a free slot
    // holds -1; onStart brings in the real contents through OnLoad or Format.
    g.positions.assign(list.size(), 0);

    // Runs parallel to list: images[i] is the item picture inside slot i, while the picture on the
    // slot object itself is the selection frame.
    images.assign(list.size(), {});
    for (size_t i = 0; i < list.size(); ++i) {
        engine::SceneObject* image = list[i] ? list[i]->child("Image") : nullptr;
        if (image) images[i] = image->getComponent<engine::Picture>();
        if (list[i] && !images[i]) slotError("has no icon picture at \"" + list[i]->name() + "/Image\"");
    }
}

void Item::onStart() {
    if (!Global::instance) return;
    Global& g = *Global::instance;
    AudioManager* audio = AudioManager::instance.get();
    if (g.load) {
        // Must come before the bar is drawn and the music chosen, as both read the restored state:
        // positions in CreateItemlist and ta10 for the track.
        g.OnLoad();
        CreateItemlist();
        if (audio && g.ta10)
            audio->PlayBGM2();
        else if (audio)
            audio->PlayBGM();
    } else {
        Format();
        if (audio) audio->PlayBGM();
    }
}

// Starts a new game: no item has a status, each slot is free, the global progress is reset, and
// the bar is drawn from the emptied positions.
void Item::Format() {
    if (!Global::instance) return;
    Global& g = *Global::instance;
    for (auto& s : g.status) s = "";
    for (auto& p : g.positions) p = -1;
    g.FormatGlobal();
    CreateItemlist();
}

// Draws the bar from positions. A filled slot gets its picture but is not switched on, so this
// expects the slots to be shown still, as they are at scene start.
void Item::CreateItemlist() {
    if (!Global::instance) return;
    const std::vector<int>& positions = Global::instance->positions;
    for (size_t i = 0; i < list.size() && i < positions.size(); ++i) {
        if (positions[i] == -1)
            showSlot(i, false);
        else
            setIcon(i, "icons/icon" + std::to_string(positions[i]));
    }
}

// The first click on a slot selects its item, and a second click on it opens the close-up. With
// item 4 selected, clicking its slot calls OnView(4), while clicking the slot of item 9 moves the
// frame there and makes selected 9.
void Item::OnClickIcon(engine::Ref<engine::SceneObject> slot) {
    if (!slot || !Global::instance) return;
    int index = slotIndex(slot->name());
    const std::vector<int>& positions = Global::instance->positions;
    if (index < 0 || index >= int(positions.size())) {
        world().log().error("Item.OnClickIcon: \"" + slot->name() + "\" is not a slot icon0..icon" +
                            std::to_string(int(positions.size()) - 1));
        return;
    }
    if (selected != -1) {
        if (positions[index] == selected) {
            OnView(selected);
            return;
        }
        // The old frame has to go while selected still names the old item; otherwise two slots
        // would stay framed.
        OnDeselect();
    }
    setFrame(slot, selectedImage);
    selected = positions[index];
}

void Item::OnClickAboutButton() {
    if (selected != -1) OnView(selected);
}

void Item::OnDeselect() {
    if (selected == -1) return;
    int slot = slotHolding(selected);
    // An item that is no longer in positions cannot be deselected here: the method returns with
    // selected unchanged, so callers must deselect before they empty a slot.
    if (slot < 0) return;
    setFrame(list[slot], notSelectedImage);
    selected = -1;
}

void Item::OnGet(int itemNumber) { pickUp(itemNumber, true); }

// The quiet pickup: the same bookkeeping and save as OnGet, but without sound or close-up.
void Item::OnGet2(int itemNumber) { pickUp(itemNumber, false); }

void Item::pickUp(int itemNumber, bool announce) {
    if (!validNumber(itemNumber)) {
        world().log().error(std::to_string(totalItems) + kWrongNumber + std::to_string(itemNumber));
        return;
    }
    Global& g = *Global::instance;
    // Only "got" blocks a pickup. An item whose status is "used" can be taken again.
    if (g.status[itemNumber] == "got") {
        world().log().info("アイテム" + std::to_string(itemNumber) + "は、既に取得済みです。");
        return;
    }
    // A full bag refuses the pickup and leaves the item where it lies, so it
    // can be taken once a slot is free again.
    int slot = slotHolding(-1);
    // Free slots hold -1, so the search for -1 gives the lowest free slot, and a negative result
    // means that there is none.
    if (slot < 0) {
        world().log().info("持ち物がいっぱいです アイテム番号：" + std::to_string(itemNumber));
        engine::Ref<engine::SceneObject> popup = world().findAny("Message");
        if (engine::Ref<Message> message = popup ? popup->getComponent<Message>() : engine::Ref<Message>())
            message->OnView(float(kFullBagSeconds), "持ち物がいっぱいです", "Your bag is full.");
        return;
    }

    // Status and positions change together, and the save at the end records both. The picture is
    // set before the slot is shown, so the slot does not appear with its former item.
    g.status[itemNumber] = "got";
    g.positions[slot] = itemNumber;
    setIcon(size_t(slot), "icons/icon" + std::to_string(itemNumber));
    showSlot(size_t(slot), true);
    // Counts down the pickups that stay silent. Starting at 3, the first two pickups lower it to 2
    // and 1 without a sound, and from the third on it stays at 1 and OnGet plays the sound. OnGet2
    // counts as well. The start value must be at least 1.
    if (getCounter == 1) {
        if (announce) AudioManager::play(kPickupSound);
    } else {
        --getCounter;
    }
    OnDeselect();
    // Tells OnView to leave the close-up that is open now, because the pickup may have been
    // started from inside it.
    getFlag = true;
    if (announce) OnView(itemNumber);
    g.OnSave();
}

void Item::OnUse(int itemNumber) {
    if (!validNumber(itemNumber)) {
        world().log().error(kWrongNumber + std::to_string(itemNumber));
        return;
    }
    Global& g = *Global::instance;
    // Set even if the item is in no slot; the hint ladder reads this status to move past its item
    // steps.
    g.status[itemNumber] = "used";
    // Must run before the slot is emptied, since OnDeselect finds the frame through the item's
    // place in positions. It clears the current selection even when that is a different item.
    OnDeselect();
    int slot = slotHolding(itemNumber);
    if (slot >= 0) {
        g.positions[slot] = -1;
        showSlot(size_t(slot), false);
    }
    g.OnSave();
}

void Item::OnView(int itemNumber) {
    std::string resource = closeUpResource(itemNumber);
    std::vector<std::string> errors;
    // Template and parent are both checked before anything is replaced, so a failed call leaves
    // the open close-up and getFlag as they were.
    if (!world().templates().get(resource, &errors)) {
        for (auto& e : errors) world().log().error(e);
        world().log().error(resource + " : アイテムのプレハブが見つかりません");
        return;
    }
    engine::Ref<engine::SceneObject> parent = world().find("About");
    if (!parent) {
        world().log().error("Item.OnView: the main game scene has no shown object named \"About\"");
        return;
    }
    // After a pickup the earlier close-up is not destroyed here; About::swapItems removes its own
    // once OnGet has returned. In other cases the new close-up replaces the one held in about.
    if (getFlag)
        getFlag = false;
    else
        destroy(about);
    about = world().instantiate(resource, *parent);
}

void Item::OnChangeIconImage(int itemNumber, const std::string& imageName) {
    if (!validNumber(itemNumber)) return;
    // An item that is in no slot is passed over without an error, which lets About::OnClose call
    // this for item 8 whether or not the player has it.
    int slot = slotHolding(itemNumber);
    if (slot >= 0) setIcon(size_t(slot), "icons/" + imageName);
}

bool Item::hasFreeSlot() const { return slotHolding(-1) >= 0; }

engine::Ref<Item> Item::find(engine::World& world) {
    engine::Ref<engine::SceneObject> object = world.find("Item");
    return object ? object->getComponent<Item>() : engine::Ref<Item>();
}

// totalItems stays 0 without a game state, so every number is refused then.
bool Item::validNumber(int itemNumber) const { return itemNumber >= 0 && itemNumber < totalItems; }

// Serves two searches: an item number finds the slot of that item, and -1 finds the first free
// slot. The result -1 means not found.
int Item::slotHolding(int itemNumber) const {
    if (!Global::instance) return -1;
    const std::vector<int>& positions = Global::instance->positions;
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] == itemNumber) return int(i);
    return -1;
}

int Item::slotIndex(const std::string& slotName) {
    // "icon3" -> 3, "icon12" -> 12: the digits after the four letters.
    if (slotName.size() < 5 || slotName.size() > 6 || slotName.compare(0, 4, "icon") != 0) return -1;
    int index = -1;
    const char* first = slotName.data() + 4;
    const char* last = slotName.data() + slotName.size();
    auto [end, error] = std::from_chars(first, last, index);
    // Digits must reach the end of the name: "icon3a" parses as 3 but stops before the "a", so it
    // gives -1.
    return error == std::errc() && end == last ? index : -1;
}

// A missing slot object was reported at creation; it is skipped from then on.
void Item::showSlot(size_t slot, bool shown) {
    if (slot < list.size() && list[slot]) list[slot]->setActive(shown);
}

void Item::setIcon(size_t slot, const std::string& picture) {
    if (slot < images.size() && images[slot]) images[slot]->setSprite(picture);
}

void Item::setFrame(const engine::Ref<engine::SceneObject>& slot, const engine::Sprite& frame) {
    // Takes the picture on the slot object itself, not the one on its "Image" child that setIcon
    // changes.
    engine::Ref<engine::Picture> picture = slot ? slot->getComponent<engine::Picture>() : engine::Ref<engine::Picture>();
    if (picture)
        picture->setSprite(frame);
    else if (slot)
        slotError("has no frame picture on slot \"" + slot->name() + "\"");
}

void Item::slotError(const std::string& problem) const {
    world().log().error("content error: Item " + problem + " (object " + object().path() + ")");
}

void Item::describe(engine::TypeBuilder<Item>& t) {
    // Before Move (0): the saved game is loaded or reset before the stage's
    // first placement saves it.
    t.executionOrder(-100);
    t.field("notSelectedImage", &Item::notSelectedImage);
    t.field("selectedImage", &Item::selectedImage);
    // Content can set how many pickups stay silent at the start; pickUp counts the value down.
    t.field("getCounter", &Item::getCounter);
    t.op("OnClickIcon", &Item::OnClickIcon);
    t.op("OnClickAboutButton", &Item::OnClickAboutButton);
    t.op("OnDeselect", &Item::OnDeselect);
    t.op("OnGet", &Item::OnGet);
    t.op("OnGet2", &Item::OnGet2);
    t.op("OnUse", &Item::OnUse);
    t.op("OnView", &Item::OnView);
}
