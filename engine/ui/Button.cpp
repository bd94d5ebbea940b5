#include "engine/ui/Button.h"

namespace engine {

void Button::tap(float, float) { click(); }

void Button::click() {
    if (interactable_) onTap_.fire(*this);
}

}  // namespace engine
