// Text laid out in boxes by one measure (one font), each text again only when
// what decides its lines has changed: the text itself (and with it the
// language it is shown in), the glyph size, the box's width or the measure.
// The component that shows a text keeps its last lines in a LaidOutText, so a
// frame that changes nothing wraps nothing; a front end keeps one TextLayout
// for as long as it draws with the same font.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/TextWrap.h"

namespace engine {

// The lines of a component's text as last laid out, with what decided them.
struct LaidOutText {
    unsigned long long layout = 0;  // the TextLayout that made them; 0: none yet
    std::string text;
    float width = 0, size = 0;
    std::vector<std::string> lines;
};

class TextLayout {
public:
    explicit TextLayout(TextMeasure measure);

    // `text` wrapped at `width` with glyphs of `size`: the lines `kept` holds
    // when this layout made them from the same text, width and size, else
    // those of wrapText, which `kept` then holds.
    const std::vector<std::string>& lines(const std::string& text, float width, float size, LaidOutText& kept) const;

private:
    TextMeasure measure_;
    // Tells this layout's lines from those of any other, even one made later
    // at the same address with another font.
    unsigned long long id_;
};

}  // namespace engine
