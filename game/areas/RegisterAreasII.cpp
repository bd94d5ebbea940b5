// Registers the area scripts of the fifth region onwards and their puzzles.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/areas/Kawa_poti.h"
#include "game/areas/Room5.h"
#include "game/areas/Room5_hasi.h"
#include "game/areas/Room6.h"
#include "game/areas/Room7.h"
#include "game/areas/StonsUse.h"
#include "game/areas/Tower.h"
#include "game/areas/Tower_entrance.h"

// Registers eight area types, each under a string equal to its class name. Content refers to the
// string, so renaming a class must leave it unchanged. registerGameTypes adds the same eight
// names, so a registry given to both would receive each one twice.
void registerAreaTypesII(engine::TypeRegistry& registry) {
    registry.add<Room5>("Room5");
    registry.add<Room5_hasi>("Room5_hasi");
    registry.add<Room6>("Room6");
    registry.add<Room7>("Room7");
    registry.add<Tower>("Tower");
    registry.add<Tower_entrance>("Tower_entrance");
    registry.add<Kawa_poti>("Kawa_poti");
    registry.add<StonsUse>("StonsUse");
}
