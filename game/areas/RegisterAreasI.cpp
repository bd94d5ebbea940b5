// Registration of the area scripts of the garden, the house, the cube rooms
// and the fourth region, with their companion components.
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/areas/Room1.h"
#include "game/areas/Room2.h"
#include "game/areas/Room3.h"
#include "game/areas/Room3_gkan.h"
#include "game/areas/Room3_neome.h"
#include "game/areas/Room4.h"
#include "game/areas/Room4_gbuttn.h"

void registerAreaTypesI(engine::TypeRegistry& registry) {
    registry.add<Room1>("Room1")
        .add<Room2>("Room2")
        .add<Room3>("Room3")
        .add<Room3_gkan>("Room3_gkan")
        .add<Room3_neome>("Room3_neome")
        .add<Room4>("Room4")
        .add<Room4_gbuttn>("Room4_gbuttn");
}
