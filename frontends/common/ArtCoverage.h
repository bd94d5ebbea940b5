// Where a drawing of the pack paints and how opaquely: a coarse mask of an
// image's rectangle, so that the text screen can tell what a picture drawn
// over another hides. Reads the SVG subset the art keeps to (shapes, paths,
// groups with transforms, fills and strokes with their opacities, gradients
// by their stops' opacities); colours do not matter here.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class ResourceIndex;
}

namespace frontend {

// The opacity the drawing reaches in each cell, 0 (bare) to 1 (painted over),
// with the cells laid over the image's whole view box.
struct CoverageMask {
    int cols = 0, rows = 0;
    std::vector<float> alpha;  // row by row

    // At a point of the image given as fractions of its width and height.
    float at(float u, float v) const;
};

// The mask of an SVG document at cols x rows cells; an empty mask when the
// text is not an SVG with a view box (or a width and height).
CoverageMask rasteriseCoverage(const std::string& svg, int cols, int rows);

// Masks of the pack's images, each read once per size.
class ArtCoverage {
public:
    explicit ArtCoverage(const engine::ResourceIndex& resources) : resources_(resources) {}

    // The mask of the image resource ("art/hasi/hasi4_water"); nullptr when
    // the pack has no such image or it cannot be read.
    const CoverageMask* mask(const std::string& image, int cols, int rows);

private:
    const engine::ResourceIndex& resources_;
    std::map<std::tuple<std::string, int, int>, CoverageMask> masks_;
};

}  // namespace frontend
