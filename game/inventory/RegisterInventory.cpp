#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerInventoryTypes(engine::TypeRegistry& registry) { (void)registry; }
