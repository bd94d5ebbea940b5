// A horizontal slider: a tap sets the value from the tap's position; every
// change of value calls the bound operation with the new value.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"

namespace engine {

class Slider : public Component {
public:
    bool tappable() const override { return true; }
    void tap(float u, float v) override;
    float value() const { return value_; }
    void setValue(float value);

    float value_ = 1;
    float min_ = 0;
    float max_ = 1;
    Binding onChanged_;

    template <class B>
    static void describe(B& t) {
        t.field("value", &Slider::value_);
        t.field("min", &Slider::min_);
        t.field("max", &Slider::max_);
        t.field("onChanged", &Slider::onChanged_, ArgKind::Float);
    }
};

}  // namespace engine
