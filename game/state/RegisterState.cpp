#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerStateTypes(engine::TypeRegistry& registry) { (void)registry; }
