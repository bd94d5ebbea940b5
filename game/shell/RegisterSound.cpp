#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerSoundTypes(engine::TypeRegistry& registry) { (void)registry; }
