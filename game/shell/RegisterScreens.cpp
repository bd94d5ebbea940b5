/*
 * Adds the shell's screen components, from the fades and the splash to the settings window, to the
 * type registry the caller passes in, each under its class name.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/shell/End.h"
#include "game/shell/FadeInScreen.h"
#include "game/shell/FadeOutScreen.h"
#include "game/shell/Splash.h"
#include "game/shell/SystemWindow.h"
#include "game/shell/Title.h"

void registerScreenTypes(engine::TypeRegistry& registry) {
    registry.add<FadeInScreen>("FadeInScreen");
    registry.add<FadeOutScreen>("FadeOutScreen");
    registry.add<Splash>("Splash");
    registry.add<Title>("Title");
    registry.add<End>("End");
    registry.add<SystemWindow>("SystemWindow");
}
