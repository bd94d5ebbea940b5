// Registers the stage and the navigation commands.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/navigation/Move.h"
#include "game/navigation/MoveMethod.h"
#include "game/navigation/NavigationTable.h"

void registerNavigationTypes(engine::TypeRegistry& registry, const NavigationTable& navigation) {
    // Copies the caller's table into shared ownership. The lambda passes that copy to describe, so
    // the registered operations do not depend on the lifetime of `navigation`.
    auto table = std::make_shared<const NavigationTable>(navigation);
    registry.add<Move>("Move").add<MoveMethod>(
        "MoveMethod", [table](engine::TypeBuilder<MoveMethod>& t) { MoveMethod::describe(t, table); });
}
