// The line breaker's rules for Japanese and English.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/TextWrap.h"

using namespace engine;

namespace {

// Every character one unit wide, so that widths count characters.
float oneEach(const std::string& s, float) { return float(utf8Characters(s).size()); }

std::vector<std::string> wrap(const std::string& text, float width) { return wrapText(text, width, 1, oneEach); }

TEST(TextWrap, JapaneseLinesNeverStartWithClosingOrEndWithOpeningPunctuation) {
    const std::set<std::string> noStart = {"。", "、", "」", "！", "？"};
    const std::string text = "扉には鍵がかかっている。「開けて！」と言った、誰かが？そこに「鍵」がある。";
    std::string joined;
    for (float width = 2; width <= 12; ++width) {
        SCOPED_TRACE(width);
        joined.clear();
        for (auto& line : wrap(text, width)) {
            auto chars = utf8Characters(line);
            ASSERT_FALSE(chars.empty());
            EXPECT_FALSE(noStart.count(chars.front())) << line;
            EXPECT_NE(chars.back(), "「") << line;
            joined += line;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(TextWrap, EnglishBreaksAtSpacesAndKeepsExplicitBreaks) {
    EXPECT_EQ(wrap("The door is locked.", 12), (std::vector<std::string>{"The door is", "locked."}));
    EXPECT_EQ(wrap("Look closer", 40), (std::vector<std::string>{"Look closer"}));
    EXPECT_EQ(wrap("one\ntwo three", 40), (std::vector<std::string>{"one", "two three"}));
    // A word longer than the line is cut rather than lost.
    EXPECT_EQ(wrap("unbelievable", 5), (std::vector<std::string>{"unbel", "ievab", "le"}));
}

TEST(TextWrap, WideCharactersAreTwoColumns) {
    EXPECT_TRUE(isWide("鍵"));
    EXPECT_TRUE(isWide("！"));
    EXPECT_FALSE(isWide("a"));
    EXPECT_FLOAT_EQ(approximateTextWidth("鍵a", 10), 15.5f);
}

}  // namespace
