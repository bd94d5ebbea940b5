// About: the item close-up's name label and its small puzzles.
#include "game/inventory/About.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

namespace {

const int kItem6Sound = 9;

}  // namespace

void About::onCreate() {
    item = Item::find(world());
    engine::SceneObject* nameObject = object().child("AboutBG/itemname");
    if (nameObject) iName = nameObject->getComponent<engine::Label>();
    if (!iName)
        world().log().error("content error: About needs a label at \"AboutBG/itemname\" (object " + object().path() +
                            ")");
    // Fills the label at creation instead of leaving it until the first GUI pass.
    onGui();
    // A close-up is built anew at each opening, so the result of using item 6 is taken from its
    // saved status rather than from the object.
    if (item7a) setActive(item7a, Global::itemStatus(6) == "used");
    if (item8a) hide(item8a);
    if (item13a) hide(item13a);
}

// Every pass, so that a language switched in the settings window shows at once.
void About::onGui() {
    if (iName) iName->setText(Global::text(japanese, english));
}

// Only stores the texts; the next onGui pass puts them on the label.
void About::SetName(const std::string& JPN, const std::string& ENG) {
    japanese = JPN;
    english = ENG;
}

void About::OnClose() {
    Item* inventory = bar();
    if (inventory) inventory->OnDeselect();
    world().destroy(object());
    // Undoes the picture set by MatchLook if the close-up is closed while item 8 is being looked
    // at. For other close-ups it changes nothing unless item 8 is in the bar, where "icon8" is its
    // normal picture.
    if (inventory) inventory->OnChangeIconImage(8, "icon8");
}

void About::OnUseitem6() {
    Item* inventory = bar();
    // Item 6 must be the selected item; a press with another selection, or none, does nothing.
    if (!inventory || inventory->selected != 6) return;
    AudioManager::play(kItem6Sound);
    show(item7a);
    inventory->OnUse(6);
    inventory->OnChangeIconImage(7, "icon7a");
}

void About::OnGetitem8() { swapItems(8, 7); }

void About::OnGetitem12() { swapItems(12, 13); }

void About::swapItems(int given, int spent) {
    Item* inventory = bar();
    if (!inventory) return;
    // With a full bag the spent item makes room first, so the exchange never
    // leaves the player without either item.
    if (inventory->hasFreeSlot()) {
        // OnGet opens the close-up of the given item but leaves this one standing, which is why
        // this object is destroyed at the end.
        inventory->OnGet(given);
        inventory->OnUse(spent);
    } else {
        // With item 7 in slot 3 of a full bar, OnUse(7) sets slot 3 to -1 and OnGet(8) then finds
        // that slot.
        inventory->OnUse(spent);
        inventory->OnGet(given);
    }
    world().destroy(object());
}

void About::BinOpen() {
    hide(step0);
    show(item13a);
}

void About::MatchLook() {
    show(item8a);
    if (Item* inventory = bar()) inventory->OnChangeIconImage(8, "icon8a");
}

void About::MatchClose() {
    hide(item8a);
    if (Item* inventory = bar()) inventory->OnChangeIconImage(8, "icon8");
}

Item* About::bar() {
    // Logged at each call rather than at creation, so the message appears when an action really
    // needed the bar.
    if (!item) world().log().error("About: no inventory bar (object \"Item\") in the main game scene");
    return item.get();
}

void About::describe(engine::TypeBuilder<About>& t) {
    t.field("item7a", &About::item7a);
    t.field("item8a", &About::item8a);
    t.field("item13a", &About::item13a);
    t.field("step0", &About::step0);
    t.field("japanese", &About::japanese);
    t.field("english", &About::english);
    t.op("OnClose", &About::OnClose);
    t.op("OnUseitem6", &About::OnUseitem6);
    t.op("OnGetitem8", &About::OnGetitem8);
    t.op("BinOpen", &About::BinOpen);
    t.op("OnGetitem12", &About::OnGetitem12);
    t.op("MatchLook", &About::MatchLook);
    t.op("MatchClose", &About::MatchClose);
}
