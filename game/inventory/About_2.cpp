// About_2: scales its object to 0.8 over 0.3 seconds when the close-up opens.
#include "game/inventory/About_2.h"

#include "engine/runtime/World.h"
#include "engine/services/Tweens.h"

void About_2::onStart() { world().tweens().scale(object().ref(), {0.8f, 0.8f, 0.0f}, 0.3); }

void About_2::describe(engine::TypeBuilder<About_2>& t) { (void)t; }
