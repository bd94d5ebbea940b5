// Registers the game-state types.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/state/Global.h"

// Adds the game-state record under the name "Global".
void registerStateTypes(engine::TypeRegistry& registry) { registry.add<Global>("Global"); }
