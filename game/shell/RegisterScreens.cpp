#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerScreenTypes(engine::TypeRegistry& registry) { (void)registry; }
