// A tappable control bound to a public operation. Its rectangle is the
// object's; the topmost active button under a tap receives it. `caption`
// names it for the text front end and screen readers when the object
// shows no text of its own. A tap lights it up briefly (the display list's
// press feedback), so a player sees what was hit.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Binding.h"

namespace engine {

class Button : public Component {
public:
    bool tappable() const override { return interactable_; }
    void tap(float u, float v) override;
    void click();

    Binding onTap_;
    bool interactable_ = true;
    std::string caption_, captionEn_;
    // Marks a button that feeds a puzzle (wheels, sequence buttons, switches):
    // the playability explorer drives those only through declared solutions.
    std::string puzzle_;
    // When a finger last pressed it (world time), for the press feedback; -1: never.
    double pressedAt_ = -1;

    template <class B>
    static void describe(B& t) {
        t.field("onTap", &Button::onTap_);
        t.field("interactable", &Button::interactable_);
        t.field("caption", &Button::caption_);
        t.field("captionEn", &Button::captionEn_);
        t.field("puzzle", &Button::puzzle_);
    }
};

}  // namespace engine
