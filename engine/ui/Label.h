// A text label with size, colour and alignment. A label with both `text`
// and `textEn` is bilingual and follows the Locale; game code
// that sets a text chooses the language itself.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& text) {
        text_ = text;
        textEn_.clear();
    }
    // The text as shown with the current language.
    const std::string& shownText() const;

    std::string text_, textEn_;
    float size_ = 32;
    Color color_{0.1f, 0.1f, 0.1f, 1};
    std::string align_ = "center";   // left, center, right
    std::string valign_ = "middle";  // top, middle, bottom
    // The display list's lines of the shown text, until it or its box changes.
    mutable LaidOutText laidOut_;

    template <class B>
    static void describe(B& t) {
        t.field("text", &Label::text_);
        t.field("textEn", &Label::textEn_);
        t.field("size", &Label::size_);
        t.field("color", &Label::color_);
        t.field("align", &Label::align_);
        t.field("valign", &Label::valign_);
    }
};

}  // namespace engine
