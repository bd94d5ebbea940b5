#include "engine/ui/Button.h"

#include "engine/runtime/World.h"

namespace engine {

void Button::tap(float, float) {
    pressedAt_ = world().now();
    click();
}

void Button::click() {
    if (interactable_) onTap_.fire(*this);
}

}  // namespace engine
