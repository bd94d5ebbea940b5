/*
 * Keeps the value between min_ and max_, whichever is larger, and fires onChanged_ only when it
 * differs from the old one.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::tap(float u, float) { setValue(min_ + (max_ - min_) * std::clamp(u, 0.0f, 1.0f)); }

void Slider::setValue(float value) {
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    Arg v = value_;
    onChanged_.fire(*this, &v);
}

}  // namespace engine
