// Small rules shared by the area scripts of the fifth to the last region:
// set-up rows that act only on the objects a template actually holds, the
// selection test and a pickup that tells whether the bar took the item.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Item;

namespace areas {

// Shows or hides `object` when this template holds it; an absent object is
// no content error here, since each template wires only its own objects.
void showWhen(const engine::Ref<engine::SceneObject>& object, bool shown);

// A pickup that appears only after some event: hidden before it, then shown
// until item `itemNumber` has been found.
void offerWhen(engine::Component& script, const engine::Ref<engine::SceneObject>& object, bool offered,
               int itemNumber);

bool isUsed(int itemNumber);
bool isFound(int itemNumber);

// The inventory bar of the main game scene; logs a content error naming
// `script` when the scene has none, so its operations can skip safely.
engine::Ref<Item> findItemBar(engine::Component& script);

// True when the bar exists and `itemNumber` is the selected item.
bool isSelected(const engine::Ref<Item>& item, int itemNumber);

// Offers item `itemNumber` to the bar. True when the bar took it; with all
// ten slots full the bar refuses and the pickup must stay in the scene.
bool pickUp(const engine::Ref<Item>& item, int itemNumber);

}  // namespace areas
