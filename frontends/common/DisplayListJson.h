// The display list as JSON, for a drawing side that is not C++ (the browser
// page). One object per command, in drawing order:
//   {"k":"fill"|"outline", "x","y","w","h", "c":[r,g,b,a], "s":"rect"|"round"|"circle"}
//   {"k":"text", "x","y","w","h", "c":[r,g,b,a], "t":"one line", "z":size, "a":"left"|"center"|"right"}
// Colours are 0..1. Picture files (commands of kind Image) are left out: the
// shape drawn with the same picture follows them anyway.
#pragma once
#include <string>

#include "engine/ui/DisplayList.h"

namespace frontend {

std::string displayListJson(const engine::DisplayList& list);

}  // namespace frontend
