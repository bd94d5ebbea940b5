// Registers the stage and the navigation commands.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/navigation/Move.h"
#include "game/navigation/MoveMethod.h"

void registerNavigationTypes(engine::TypeRegistry& registry) {
    registry.add<Move>("Move").add<MoveMethod>("MoveMethod");
}
