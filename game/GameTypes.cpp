#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

void registerGameTypes(engine::TypeRegistry& registry) { (void)registry; }
