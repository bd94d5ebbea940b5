#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerAdTypes(engine::TypeRegistry& registry) { (void)registry; }
