// Item status tests, the inventory bar, selection and pickup of the area scripts.
#include "game/areas/SetupRules.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"
#include "game/inventory/Item.h"
#include "game/state/Global.h"

namespace areas {

bool isUsed(int itemNumber) { return Global::itemStatus(itemNumber) == "used"; }

// Any non-empty status counts, so an item whose status is "used" is still found, and set-up rows
// built on this keep its pickup from coming back.
bool isFound(int itemNumber) { return !Global::itemStatus(itemNumber).empty(); }

engine::Ref<Item> findItemBar(engine::Component& script) {
    engine::Ref<Item> item = Item::find(script.world());
    if (!item)
        script.world().log().error("content error: " + script.typeName() +
                                   " needs the inventory bar, an object named \"Item\" with an Item (object " +
                                   script.object().path() + ")");
    return item;
}

bool isSelected(const engine::Ref<Item>& item, int itemNumber) { return item && item->selected == itemNumber; }

bool pickUp(const engine::Ref<Item>& item, int itemNumber) {
    if (!item) return false;
    // Read before OnGet, because the pickup itself can fill the last slot: with nine of ten taken,
    // asking afterwards would report a full bar and return false for an item that was accepted.
    const bool taken = item->hasFreeSlot();
    item->OnGet(itemNumber);
    return taken;
}

}  // namespace areas
