/*
 * Measures a character the first time it is seen and scales the sum: one that is 32 wide at the
 * reference size of 64 adds 10 at size 20.
 */
#include "frontends/common/GlyphWidths.h"

namespace frontend {

float GlyphWidths::width(const std::string& utf8, float size) {
    float total = 0;
    for (const std::string& c : engine::utf8Characters(utf8)) {
        auto it = widths_.find(c);
        if (it == widths_.end()) it = widths_.emplace(c, measure_(c)).first;
        total += it->second;
    }
    return total * size / kReferenceSize;
}

}  // namespace frontend
