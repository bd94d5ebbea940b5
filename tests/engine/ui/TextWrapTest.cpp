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
    // A word is never cut: one longer than the line overflows it.
    EXPECT_EQ(wrap("Yellow", 5), (std::vector<std::string>{"Yellow"}));
    EXPECT_EQ(wrap("a unbelievable b", 5), (std::vector<std::string>{"a", "unbelievable", "b"}));
    EXPECT_EQ(wrap("▼ Turn round", 8), (std::vector<std::string>{"▼ Turn", "round"}));
}

TEST(TextWrap, SmallKanaTheLongVowelMarkAndKatakanaWordsStayWithTheirLine) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // A katakana word moves to the next line whole when the line can break before it...
        {"遠くのスコップ", 5, {"遠くの", "スコップ"}},
        {"ドライバーで開ける", 5, {"ドライバー", "で開ける"}},
        // ...and is split only when it fills the line by itself, never before a small kana or ー.
        {"スコップスコップ", 3, {"スコッ", "プス", "コップ"}},
        {"ボールー", 3, {"ボー", "ルー"}},
        {"ちょっと待って", 2, {"ちょっ", "と", "待っ", "て"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.text;
}

TEST(TextWrap, WideCharactersAreTwoColumns) {
    EXPECT_TRUE(isWide("鍵"));
    EXPECT_TRUE(isWide("！"));
    EXPECT_FALSE(isWide("a"));
    EXPECT_FLOAT_EQ(approximateTextWidth("鍵a", 10), 15.5f);
}

}  // namespace
