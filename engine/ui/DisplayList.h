// The display list: what the active tree shows, as primitives in drawing
// order. Front ends only draw it; the text front end reads it too.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/TextWrap.h"

namespace engine {

class World;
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

DisplayList buildDisplayList(const World& world, PictureLibrary& pictures, const TextMeasure& measure);

}  // namespace engine
