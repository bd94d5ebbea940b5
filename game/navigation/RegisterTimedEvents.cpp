#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerTimedEventTypes(engine::TypeRegistry& registry) { (void)registry; }
