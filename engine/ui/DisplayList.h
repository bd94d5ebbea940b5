// The display list: what the active tree shows, as primitives in drawing
// order. Front ends only draw it; the text front end reads it too.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class SceneHost;
class PictureLibrary;

struct DrawCommand {
    enum class Kind { Fill, Outline, Text, Image };
    Kind kind = Kind::Fill;
    RectF rect;
    Color color;
    std::string shape;   // Fill/Outline: rect, round, circle
    std::string text;    // Text: one line, already broken
    float size = 0;      // Text: glyph size in canvas units
    std::string align;   // Text: left, center, right
    std::string image;   // Image: resource name
    std::string object;  // path of the object that drew it
};

struct DisplayList {
    std::vector<DrawCommand> commands;
};

// Labels and captions keep the lines `layout` gave them: a front end that
// builds every frame with the same layout wraps only texts that changed.
DisplayList buildDisplayList(const SceneHost& host, PictureLibrary& pictures, const TextLayout& layout);
// With a layout of its own: every text is wrapped anew (one-off pictures).
DisplayList buildDisplayList(const SceneHost& host, PictureLibrary& pictures, const TextMeasure& measure);

}  // namespace engine
