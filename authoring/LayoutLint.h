// The layout check of `validate`: on a phone 360 CSS px wide one CSS px is
// two canvas units, so every control must be at least 88 x 88 units (a
// thumb's 44 px) and no text under 28 units (14 px); and every text of the
// pack, in both languages, must fit its box at its size as the line breaker
// wraps it (no word overflowing a line, no line below the box). The caption
// of a drawn picture (one with an image) is not shown, so not measured.
#pragma once
#include <string>
#include <vector>

namespace engine {
struct Template;
class PictureLibrary;
}  // namespace engine

namespace authoring {

// Smallest side of a control and smallest text size, in canvas units.
constexpr float kMinControlSide = 88;
constexpr float kMinTextSize = 28;

// One line per problem: file, object path, field and what does not fit.
std::vector<std::string> layoutProblems(const engine::Template& t, engine::PictureLibrary& pictures);

}  // namespace authoring
