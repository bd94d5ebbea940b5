#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerAreaTypesII(engine::TypeRegistry& registry) { (void)registry; }
