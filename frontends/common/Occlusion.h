// What of an object the player can see: its drawing against everything drawn
// over it, read from the display list. A picture behind the picture of the
// state in front of it (the riverbed under the flowing river, a digit under
// the framed picture that covers it) is hidden; one seen through a
// translucent dimming, past a frame or around a smaller thing is not.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/DisplayList.h"
#include "frontends/common/ArtCoverage.h"

namespace frontend {

class Occlusion {
public:
    // Paint at least this opaque hides what lies under it.
    static constexpr float kOpaque = 0.8f;
    // An object shows when at least this share of its drawing is not hidden.
    static constexpr float kShownShare = 0.1f;

    Occlusion(const engine::DisplayList& list, ArtCoverage& art);

    // The share of the drawing of the object at `path` that is not painted
    // over; 1 for an object that draws nothing.
    float shownShare(const std::string& path);
    bool hidden(const std::string& path) { return shownShare(path) < kShownShare; }

private:
    // One drawing command with where it paints.
    struct Layer {
        const engine::DrawCommand* command;
        engine::RectF rect;         // for text, where its glyphs lie
        const CoverageMask* mask;   // for an image
        // How opaquely it paints the canvas point (x, y).
        float alphaAt(float x, float y) const;
    };
    Layer layer(size_t index);

    const engine::DisplayList& list_;
    ArtCoverage& art_;
    std::map<std::string, std::vector<size_t>> byObject_;
    std::map<std::string, float> shares_;
};

}  // namespace frontend
