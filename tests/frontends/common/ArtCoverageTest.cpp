// Where a drawing paints and how opaquely, on small drawings of each kind the
// art uses: shapes, paths with curves and arcs, holes, strokes, groups with
// transforms and opacity, gradients and what is only defined, not drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "frontends/common/ArtCoverage.h"

namespace {

// Wraps the shapes in a view box of 100 by 100 that starts at 0, so a position in a test case
// reads as a percentage of the drawing.
std::string svg(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)svg" + body + "</svg>";
}

TEST(ArtCoverage, PaintsWhereEachKindOfShapeLandsWithItsOpacity) {
    // One point to look at. Positions run from 0 to 100 and are divided by 100 in the loop, since
    // the mask is asked in fractions of its size.
    struct Probe {
        float x, y;     // in the view box
        float alpha;    // expected, within 0.05
    };
    // A drawing's body and the points that tell right from wrong in it, usually one where paint
    // must land and one just as near where it must not.
    struct Case {
        const char* what;
        std::string body;
        std::vector<Probe> probes;
    };
    // How some expected values come about: opacity 0.5 times fill-opacity 0.8 gives 0.4; two
    // layers of 0.5 leave 0.5 * 0.5 bare, hence 0.75. A stroke 10 wide at y 50 covers 45 to 55, so
    // 47 is painted and 40 is not. The group scales its square to 50 and moves it right by 50, so
    // it fills the upper right quarter. Both squares of the non-zero path turn the same way, so
    // the inner one counts 2 and stays filled.
    const Case cases[] = {
        {"a rect, outside it bare", R"svg(<rect x="10" y="10" width="40" height="40" fill="#123456"/>)svg",
         {{30, 30, 1}, {70, 30, 0}, {30, 70, 0}}},
        {"no fill attribute paints black", R"svg(<rect width="100" height="50"/>)svg", {{50, 25, 1}, {50, 75, 0}}},
        {"fill none and a translucent fill", R"svg(<rect width="50" height="100" fill="none"/><rect x="50" width="50" height="100" fill="#000000" opacity="0.5" fill-opacity="0.8"/>)svg",
         {{25, 50, 0}, {75, 50, 0.4f}}},
        {"a circle and an ellipse", R"svg(<circle cx="25" cy="25" r="20"/><ellipse cx="75" cy="75" rx="20" ry="10"/>)svg",
         {{25, 25, 1}, {8, 8, 0}, {75, 75, 1}, {75, 60, 0}}},
        {"a polygon", R"svg(<polygon points="0,0 100,0 0,100"/>)svg", {{20, 20, 1}, {80, 80, 0}}},
        {"relative path commands, a cubic and a closed arc",
         R"svg(<path d="m10 10h30v30h-30z"/><path d="M60 80a20 20 0 0 1 40 0z"/><path d="M0 100c10-20 20-20 30 0z"/>)svg",
         {{25, 25, 1}, {45, 25, 0}, {80, 70, 1}, {80, 90, 0}, {15, 95, 1}}},
        {"an even-odd hole and a non-zero one that stays filled",
         R"svg(<path fill-rule="evenodd" d="M0 0H50V50H0ZM10 10H40V40H10Z"/><path d="M50 50H100V100H50ZM60 60H90V90H60Z"/>)svg",
         {{5, 25, 1}, {25, 25, 0}, {75, 75, 1}}},
        {"a stroke paints half its width to each side of the line",
         R"svg(<line x1="0" y1="50" x2="100" y2="50" stroke="#000000" stroke-width="10"/><rect x="20" y="70" width="60" height="20" fill="none" stroke="#000000" stroke-width="4"/>)svg",
         {{50, 47, 1}, {50, 40, 0}, {20, 80, 1}, {50, 80, 0}}},
        {"a group's transform and opacity reach its shapes, its fill is inherited",
         R"svg(<g transform="translate(50 0) scale(0.5)" fill="#ffffff" opacity="0.5"><rect width="100" height="100"/></g>)svg",
         {{75, 25, 0.5f}, {25, 25, 0}, {75, 75, 0}}},
        {"a gradient paints with its stops' opacity",
         R"svg(<defs><linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="100" y2="0"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs><rect width="100" height="100" fill="url(#fade)"/>)svg",
         {{50, 50, 0.5f}}},
        {"shapes inside defs are not drawn", R"svg(<defs><rect width="100" height="100"/></defs>)svg", {{50, 50, 0}}},
        {"shapes composite over each other", R"svg(<rect width="100" height="100" opacity="0.5"/><rect width="100" height="100" opacity="0.5"/>)svg",
         {{50, 50, 0.75f}}},
    };
    for (const Case& c : cases) {
        // At 50 by 50 each cell covers 2 by 2 units of the view box. Probes should keep clear of
        // edges, where a cell is partly covered and its value falls between.
        frontend::CoverageMask mask = frontend::rasteriseCoverage(svg(c.body), 50, 50);
        // A drawing that is refused has 0 columns; stopping here keeps the probes from asking an
        // empty mask.
        ASSERT_EQ(mask.cols, 50) << c.what;
        for (const Probe& p : c.probes)
            EXPECT_NEAR(mask.at(p.x / 100, p.y / 100), p.alpha, 0.05f) << c.what << " at " << p.x << ", " << p.y;
    }
}

TEST(ArtCoverage, StretchesTheViewBoxOverTheMaskAndRefusesWhatIsNoDrawing) {
    // A view box that does not start at 0: its left half painted.
    frontend::CoverageMask mask = frontend::rasteriseCoverage(
        R"svg(<svg viewBox="100 100 200 50"><rect x="100" y="100" width="100" height="50"/></svg>)svg", 20, 5);
    // The view box runs from x 100 to 300 and the rect from 100 to 200. A quarter across is x 150,
    // inside the rect; three quarters is x 250, outside it.
    EXPECT_NEAR(mask.at(0.25f, 0.5f), 1, 0.01f);
    EXPECT_NEAR(mask.at(0.75f, 0.5f), 0, 0.01f);

    // Refusal shows as a mask with 0 columns, both for markup that does not parse and for a
    // drawing with neither a view box nor a size.
    EXPECT_EQ(frontend::rasteriseCoverage("<svg", 10, 10).cols, 0);
    EXPECT_EQ(frontend::rasteriseCoverage("<svg><rect width=\"5\" height=\"5\"/></svg>", 10, 10).cols, 0) << "no size";
    // Broken path data paints what it drew up to the fault, and the parse ends.
    frontend::CoverageMask broken = frontend::rasteriseCoverage(svg(R"svg(<path d="M0 0H100V100H0Z L x 5"/>)svg"), 10, 10);
    // The square is complete before the faulty "L x 5", so the centre must be painted.
    EXPECT_NEAR(broken.at(0.5f, 0.5f), 1, 0.01f);

    engine::ResourceIndex resources;
    // Stored with its .svg ending, yet asked for below without it: mask() takes the image's name,
    // not its file.
    resources.add("art/kit/block.svg", svg(R"svg(<rect width="100" height="100"/>)svg"));
    frontend::ArtCoverage art(resources);
    const frontend::CoverageMask* block = art.mask("art/kit/block", 8, 8);
    // A null pointer is the answer for an image that cannot be had, so it is ruled out before the
    // pointer is compared.
    ASSERT_NE(block, nullptr);
    // Compares addresses, not contents: a second request for the same name and size must return
    // the mask already held instead of drawing another.
    EXPECT_EQ(block, art.mask("art/kit/block", 8, 8)) << "read once per size";
    // A name that nothing was added under and one that is no image name at all both give null, so
    // callers must check before use.
    EXPECT_EQ(art.mask("art/kit/missing", 8, 8), nullptr);
    EXPECT_EQ(art.mask("not/an image name", 8, 8), nullptr);
}

}  // namespace
