// Registers the inventory bar and the item close-up's components.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/inventory/About.h"
#include "game/inventory/About_2.h"
#include "game/inventory/Item.h"

void registerInventoryTypes(engine::TypeRegistry& registry) {
    registry.add<Item>("Item").add<About>("About").add<About_2>("About_2");
}
