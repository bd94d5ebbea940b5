#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

void registerNavigationTypes(engine::TypeRegistry& registry) { (void)registry; }
