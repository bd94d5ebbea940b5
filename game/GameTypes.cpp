// The one list of the game's component types, by the names content uses.
// Registration order does not matter: start order comes from each type's
// execution order.
#include "game/GameTypes.h"

#include <memory>

#include "engine/reflect/TypeRegistry.h"
#include "game/areas/Kawa_poti.h"
#include "game/areas/Room1.h"
#include "game/areas/Room2.h"
#include "game/areas/Room3.h"
#include "game/areas/Room3_gkan.h"
#include "game/areas/Room3_neome.h"
#include "game/areas/Room4.h"
#include "game/areas/Room4_gbuttn.h"
#include "game/areas/Room5.h"
#include "game/areas/Room5_hasi.h"
#include "game/areas/Room6.h"
#include "game/areas/Room7.h"
#include "game/areas/StonsUse.h"
#include "game/areas/Tower.h"
#include "game/areas/Tower_entrance.h"
#include "game/hints/AdMobReward.h"
#include "game/hints/Hint.h"
#include "game/hints/Hint2.h"
#include "game/hints/HintMessage.h"
#include "game/hints/Hintpage.h"
#include "game/inventory/About.h"
#include "game/inventory/About_2.h"
#include "game/inventory/Item.h"
#include "game/navigation/Jump.h"
#include "game/navigation/Move.h"
#include "game/navigation/MoveMethod.h"
#include "game/navigation/NavigationTable.h"
#include "game/shell/AdMobManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/End.h"
#include "game/shell/FadeInScreen.h"
#include "game/shell/FadeOutScreen.h"
#include "game/shell/Message.h"
#include "game/shell/Splash.h"
#include "game/shell/SystemWindow.h"
#include "game/shell/Title.h"
#include "game/state/Global.h"

void registerGameTypes(engine::TypeRegistry& registry, const NavigationTable& navigation) {
    auto table = std::make_shared<const NavigationTable>(navigation);
    registry
        // state, sound, the stage and the navigation commands, timed events
        .add<Global>("Global")
        .add<AudioManager>("AudioManager")
        .add<Move>("Move")
        .add<MoveMethod>("MoveMethod",
                         [table](engine::TypeBuilder<MoveMethod>& t) { MoveMethod::describe(t, table); })
        .add<Jump>("Jump")
        // the inventory bar and the item close-ups, the message popup
        .add<Item>("Item")
        .add<About>("About")
        .add<About_2>("About_2")
        .add<Message>("Message")
        // area scripts and their puzzles
        .add<Room1>("Room1")
        .add<Room2>("Room2")
        .add<Room3>("Room3")
        .add<Room3_gkan>("Room3_gkan")
        .add<Room3_neome>("Room3_neome")
        .add<Room4>("Room4")
        .add<Room4_gbuttn>("Room4_gbuttn")
        .add<Room5>("Room5")
        .add<Room5_hasi>("Room5_hasi")
        .add<Room6>("Room6")
        .add<Room7>("Room7")
        .add<Tower>("Tower")
        .add<Tower_entrance>("Tower_entrance")
        .add<Kawa_poti>("Kawa_poti")
        .add<StonsUse>("StonsUse")
        // hints and the rewarded unlock, ads
        .add<Hint>("Hint")
        .add<Hintpage>("Hintpage")
        .add<Hint2>("Hint2")
        .add<HintMessage>("HintMessage")
        .add<AdMobReward>("AdMobReward")
        .add<AdMobManager>("AdMobManager")
        // the screens around the game
        .add<FadeInScreen>("FadeInScreen")
        .add<FadeOutScreen>("FadeOutScreen")
        .add<Splash>("Splash")
        .add<Title>("Title")
        .add<End>("End")
        .add<SystemWindow>("SystemWindow");
}
