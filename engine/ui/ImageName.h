// Image resources: vector art named like "art/niwa/gate_closed", the SVG file
// content/art/niwa/gate_closed.svg of the content pack. A name is looked up
// in the resource index only; it never becomes a file path, so anything that
// reads like one ("..", an absolute name, a name outside art/) is refused.
#pragma once
#include <string>

namespace engine {

// The resource that holds the image's SVG text ("art/niwa/gate_closed.svg"),
// or "" with `error` set when the name is not an image name.
std::string imageResource(const std::string& image, std::string* error = nullptr);

}  // namespace engine
