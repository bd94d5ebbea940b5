/*
 * A tap records its time even when interactable_ is false, but onTap_ then stays silent.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"

namespace engine {

void Button::tap(float, float) {
    pressedAt_ = world().now();
    click();
}

void Button::click() {
    if (interactable_) onTap_.fire(*this);
}

}  // namespace engine
