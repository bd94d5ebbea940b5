/*
 * Stamps each tap for the press feedback, then fires the binding if interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneHost.h"

namespace engine {

void Button::tap(float, float) {
    pressedAt_ = host().now();
    click();
}

void Button::click() {
    if (interactable_) onTap_.fire(*this);
}

}  // namespace engine
