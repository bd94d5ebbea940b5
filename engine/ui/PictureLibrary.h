// Picture resources ("icons/icon3", "pictures/frame_on"), parsed once:
//   {"color": "#ffcc00", "shape": "circle", "caption": "鍵", "captionEn": "Key",
//    "captionColor": "#000000", "image": "art/items/key"}
#pragma once
#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class ResourceIndex;

struct PictureDef {
    Color color{1, 1, 1, 1};
    std::string shape = "rect";
    std::string caption, captionEn;
    Color captionColor{0.1f, 0.1f, 0.1f, 1};
    std::string image;  // an image resource (engine/ui/ImageName.h); empty: the shape
};

class PictureLibrary {
public:
    explicit PictureLibrary(const ResourceIndex& resources) : resources_(resources) {}
    // Null when the picture is missing or malformed; `error` says why.
    const PictureDef* find(const std::string& name, std::string* error = nullptr);

private:
    const ResourceIndex& resources_;
    std::map<std::string, PictureDef> cache_;
    std::map<std::string, std::string> errors_;
};

}  // namespace engine
