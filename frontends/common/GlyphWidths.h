// Text widths for the line breaker from one measurement per character: the
// backend measures a character once at a reference size, and widths scale
// with the size. Summing advances leaves out kerning, which wrapping can
// afford, and keeps a frame from measuring every prefix of every label anew.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/ui/TextWrap.h"

namespace frontend {

class GlyphWidths {
public:
    static constexpr float kReferenceSize = 64;
    // Width of one UTF-8 character at kReferenceSize, in the same units.
    using MeasureCharacter = std::function<float(const std::string& character)>;

    explicit GlyphWidths(MeasureCharacter measure) : measure_(std::move(measure)) {}

    float width(const std::string& utf8, float size);
    // A measure for buildDisplayList; this object must outlive it.
    engine::TextMeasure measure() {
        return [this](const std::string& utf8, float size) { return width(utf8, size); };
    }

private:
    MeasureCharacter measure_;
    std::unordered_map<std::string, float> widths_;
};

}  // namespace frontend
