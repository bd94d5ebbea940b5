/*
 * Hands back a component's kept lines while they still fit the request, and rewraps into the same
 * record otherwise.
 */
#include "engine/ui/TextLayout.h"

#include <atomic>

namespace engine {

namespace {
// Starts at 1 because 0 in LaidOutText means no lines yet.
std::atomic<unsigned long long> nextLayoutId{1};
}

TextLayout::TextLayout(TextMeasure measure) : measure_(std::move(measure)), id_(nextLayoutId++) {}

// The reference points into `kept`, so the next rewrap changes it.
const std::vector<std::string>& TextLayout::lines(const std::string& text, float width, float size,
                                                  LaidOutText& kept) const {
    if (kept.layout == id_ && kept.width == width && kept.size == size && kept.text == text) return kept.lines;
    kept.lines = wrapText(text, width, size, measure_);
    kept.layout = id_;
    kept.text = text;
    kept.width = width;
    kept.size = size;
    return kept.lines;
}

}  // namespace engine
