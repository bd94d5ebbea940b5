/*
 * Registers the Jump component type under the name "Jump".
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/navigation/Jump.h"

void registerTimedEventTypes(engine::TypeRegistry& registry) { registry.add<Jump>("Jump"); }
