#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

void registerGameTypes(engine::TypeRegistry& registry, const NavigationTable& navigation) {
    registerStateTypes(registry);
    registerSoundTypes(registry);
    registerNavigationTypes(registry, navigation);
    registerTimedEventTypes(registry);
    registerInventoryTypes(registry);
    registerMessageTypes(registry);
    registerAreaTypesI(registry);
    registerAreaTypesII(registry);
    registerHintTypes(registry);
    registerAdTypes(registry);
    registerScreenTypes(registry);
}
