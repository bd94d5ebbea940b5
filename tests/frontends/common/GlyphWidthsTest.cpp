// Text widths from one measurement per character, and wrapping with them.
#include <gtest/gtest.h>

#include <map>

#include "frontends/common/GlyphWidths.h"

namespace {

TEST(GlyphWidths, MeasuresEachCharacterOnceAndScalesWithTheSize) {
    std::map<std::string, int> asked;
    frontend::GlyphWidths widths([&](const std::string& c) {
        ++asked[c];
        return c == "鍵" ? frontend::GlyphWidths::kReferenceSize : frontend::GlyphWidths::kReferenceSize / 2;
    });
    EXPECT_FLOAT_EQ(widths.width("鍵ab", 20), 40);
    EXPECT_FLOAT_EQ(widths.width("a鍵a鍵", 10), 30);
    EXPECT_FLOAT_EQ(widths.width("", 10), 0);
    // Two strings and two sizes still cost one measurement per character, and the empty string
    // costs none.
    EXPECT_EQ(asked, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"鍵", 1}}));
}

// Each character is as wide as the text size, 10. A width of 30 holds three, and 60 holds all six
// exactly.
TEST(GlyphWidths, DrivesTheLineBreaker) {
    frontend::GlyphWidths widths([](const std::string&) { return frontend::GlyphWidths::kReferenceSize; });
    EXPECT_EQ(engine::wrapText("はい。いいえ", 30, 10, widths.measure()),
              (std::vector<std::string>{"はい。", "いいえ"}));
    EXPECT_EQ(engine::wrapText("はい。いいえ", 60, 10, widths.measure()), (std::vector<std::string>{"はい。いいえ"}));
}

}  // namespace
