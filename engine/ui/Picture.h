// A picture: vector art ("image": "art/niwa/gate_closed") tinted by the
// colour, or a coloured shape with an optional caption (greybox art), or a
// picture resource ("sprite") that gives either. Fades drive its alpha.
// A sprite's image wins over the picture's own, since code swaps sprites
// (inventory icons, slot frames) to change what is shown.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/Values.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Picture : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }
    void setSprite(const std::string& resource) { sprite_.resource = resource; }

    Color color_{1, 1, 1, 1};
    Sprite sprite_;
    std::string image_;           // an image resource; empty: the greybox shape
    std::string shape_ = "rect";  // rect, round, circle, frame, none
    std::string caption_, captionEn_;
    float captionSize_ = 28;
    Color captionColor_{0.1f, 0.1f, 0.1f, 1};
    // The display list's lines of the caption drawn with the assist.
    mutable LaidOutText laidOutCaption_;

    template <class B>
    static void describe(B& t) {
        t.field("color", &Picture::color_);
        t.field("sprite", &Picture::sprite_);
        t.field("image", &Picture::image_);
        t.field("shape", &Picture::shape_);
        t.field("caption", &Picture::caption_);
        t.field("captionEn", &Picture::captionEn_);
        t.field("captionSize", &Picture::captionSize_);
        t.field("captionColor", &Picture::captionColor_);
    }
};

}  // namespace engine
