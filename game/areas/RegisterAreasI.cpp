#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerAreaTypesI(engine::TypeRegistry& registry) { (void)registry; }
