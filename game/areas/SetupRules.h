// Small rules shared by the area scripts: item status tests, finding the
// inventory bar, the selection test and a pickup that tells whether the bar
// took the item.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Item;

namespace areas {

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
