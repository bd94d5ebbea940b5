// The SVG subset that every front end draws alike (SDL2_image's nanosvg on
// the desktop and in snapshots, the browser on the web): paths, basic
// shapes, groups, transforms, fills and strokes with opacity, and linear and
// radial gradients in user space. Words, embedded images, references to
// other files, filters, masks, clipping, patterns and CSS are refused.
#pragma once
#include <string>
#include <vector>

namespace authoring {

// One line per problem, each naming `file`, the line and the element; empty
// when the SVG keeps to the subset.
std::vector<std::string> checkSvgSubset(const std::string& file, const std::string& svg);

}  // namespace authoring
