// Samples the object's own drawing on a grid of canvas points and counts the
// points that the commands drawn after it leave uncovered.
#include "frontends/common/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Canvas units between two samples, and the most samples along one side.
constexpr float kSampleStep = 4;
// Keeps the cost of one object to about 32 by 32 samples, however large it is.
constexpr int kMostSamples = 32;
// Paint fainter than this is no part of the object's drawing.
constexpr float kDrawn = 0.25f;

// Only fills and images can cover something; text and outlines drawn on top leave what is below
// them visible.
bool paints(const engine::DrawCommand& c) {
    return c.kind == engine::DrawCommand::Kind::Fill || c.kind == engine::DrawCommand::Kind::Image;
}

// Where a line of text puts its glyphs.
engine::RectF glyphBox(const engine::DrawCommand& c) {
    // The text may be narrower than its rectangle. With x 10, width 100 and 40 units of text, the
    // box starts at 10 for left, 70 for right and 40 for center.
    float width = std::min(c.rect.w, engine::approximateTextWidth(c.text, c.size));
    float x = c.align == "left" ? c.rect.x : c.align == "right" ? c.rect.x + c.rect.w - width : c.rect.x + (c.rect.w - width) / 2;
    return {x, c.rect.y, width, c.rect.h};
}

}  // namespace

Occlusion::Occlusion(const engine::DisplayList& list, ArtCoverage& art) : list_(list), art_(art) {
    // Indices go in ascending, so the last one of a path is its topmost command; `shownShare`
    // relies on that.
    for (size_t i = 0; i < list.commands.size(); ++i) byObject_[list.commands[i].object].push_back(i);
}

Occlusion::Layer Occlusion::layer(size_t index) {
    const engine::DrawCommand& c = list_.commands[index];
    Layer l{&c, c.kind == engine::DrawCommand::Kind::Text ? glyphBox(c) : c.rect, nullptr};
    if (c.kind == engine::DrawCommand::Kind::Image && l.rect.w > 0 && l.rect.h > 0) {
        // One mask cell per sample step, 1 to 256 a side: an image of 100 by 30 units asks for 25
        // by 8 cells.
        int cols = std::clamp(int(std::ceil(l.rect.w / kSampleStep)), 1, 256);
        int rows = std::clamp(int(std::ceil(l.rect.h / kSampleStep)), 1, 256);
        l.mask = art_.mask(c.image, cols, rows);
    }
    return l;
}

float Occlusion::Layer::alphaAt(float x, float y) const {
    if (!rect.contains(x, y)) return 0;
    float u = (x - rect.x) / rect.w, v = (y - rect.y) / rect.h;
    switch (command->kind) {
        case engine::DrawCommand::Kind::Image:
            return mask ? mask->at(u, v) * command->color.a : 0;
        case engine::DrawCommand::Kind::Fill:
            // Measured in shares of the rectangle, so in one that is not square the circle is an
            // ellipse touching all four sides.
            if (command->shape == "circle" && std::hypot(u - 0.5f, v - 0.5f) > 0.5f) return 0;
            return command->color.a;
        case engine::DrawCommand::Kind::Text:
            return 1;
        case engine::DrawCommand::Kind::Outline:
            return 0;
    }
    return 0;
}

float Occlusion::shownShare(const std::string& path) {
    // Each path is worked out once and then answered from `shares_`. A path that draws nothing
    // gets 1.
    if (auto known = shares_.find(path); known != shares_.end()) return known->second;
    float& share = shares_[path];
    share = 1;
    auto own = byObject_.find(path);
    if (own == byObject_.end()) return share;

    std::vector<Layer> mine;
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (size_t i : own->second) {
        Layer l = layer(i);
        if (l.rect.w <= 0 || l.rect.h <= 0) continue;
        left = std::min(left, l.rect.x);
        top = std::min(top, l.rect.y);
        right = std::max(right, l.rect.x + l.rect.w);
        bottom = std::max(bottom, l.rect.y + l.rect.h);
        mine.push_back(l);
    }
    if (mine.empty()) return share;
    // What is drawn later over the same place, by anything else.
    std::vector<Layer> over;
    // Starts after the object's last command, so what is drawn between two of its own commands
    // does not count as cover.
    for (size_t i = own->second.back() + 1; i < list_.commands.size(); ++i) {
        const engine::DrawCommand& c = list_.commands[i];
        if (!paints(c) || c.object == path || c.rect.x >= right || c.rect.y >= bottom || c.rect.x + c.rect.w <= left ||
            c.rect.y + c.rect.h <= top)
            continue;
        over.push_back(layer(i));
    }
    // One step serves both directions: 640 by 64 units gives a step of 20, so 32 columns and 3
    // rows.
    float step = std::max({kSampleStep, (right - left) / kMostSamples, (bottom - top) / kMostSamples});

    int drawn = 0, shown = 0;
    for (float y = top + step / 2; y < bottom; y += step)
        for (float x = left + step / 2; x < right; x += step) {
            float alpha = 0;
            // Layers add up as blended paint does: two of alpha 0.5 make 0.75.
            for (const Layer& l : mine) alpha += (1 - alpha) * l.alphaAt(x, y);
            if (alpha < kDrawn) continue;
            ++drawn;
            float cover = 0;
            // More layers can only raise the cover, so the loop may stop once it reaches
            // `kOpaque`.
            for (size_t i = 0; i < over.size() && cover < kOpaque; ++i) cover += (1 - cover) * over[i].alphaAt(x, y);
            if (cover < kOpaque) ++shown;
        }
    // With no sample on visible paint, as for a very thin or faint drawing, the share stays 1 and
    // nothing is divided by zero.
    if (drawn > 0) share = float(shown) / float(drawn);
    return share;
}

}  // namespace frontend
