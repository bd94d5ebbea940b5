#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerHintTypes(engine::TypeRegistry& registry) { (void)registry; }
