// A horizontal slider: a tap sets the value from the tap's position; every
// change of value calls the bound operation with the new value. `caption`
// names it for the text front end and screen readers.
#pragma once
#include <string>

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
    std::string caption_, captionEn_;

    template <class B>
    static void describe(B& t) {
        t.field("value", &Slider::value_);
        t.field("min", &Slider::min_);
        t.field("max", &Slider::max_);
        t.field("onChanged", &Slider::onChanged_, ArgKind::Float);
        t.field("caption", &Slider::caption_);
        t.field("captionEn", &Slider::captionEn_);
    }
};

}  // namespace engine
