// The display list as JSON, for a drawing side that is not C++ (the browser
// page). One object per command, in drawing order:
//   {"k":"fill"|"outline", "x","y","w","h", "c":[r,g,b,a], "s":"rect"|"round"|"circle"}
//   {"k":"text", "x","y","w","h", "c":[r,g,b,a], "t":"one line", "z":size, "a":"left"|"center"|"right"}
//   {"k":"image", "x","y","w","h", "c":[r,g,b,a] (tint and fade), "i":"art/kit/snow"}
// Colours are 0..1. An image is the SVG file "<i>.svg" under the page's art/.
#pragma once
#include <string>

#include "engine/ui/DisplayList.h"

namespace frontend {

std::string displayListJson(const engine::DisplayList& list);

}  // namespace frontend
