#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerMessageTypes(engine::TypeRegistry& registry) { (void)registry; }
