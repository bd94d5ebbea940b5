// Marks a panel that stops taps from reaching what lies below it (close-ups,
// the hint page, the settings window, advertisements).
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Blocker : public Component {
public:
    bool blocksTaps() const override { return enabled_; }
    bool enabled_ = true;

    template <class B>
    static void describe(B& t) {
        t.field("enabled", &Blocker::enabled_);
    }
};

}  // namespace engine
