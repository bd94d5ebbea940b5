// The written hints and the hint window: the text of the current language,
// replacing an open window's text, closing with the button sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/hints/HintMessage.h"
#include "tests/game/hints/HintFixture.h"

using testing_support::HintWorld;

namespace {

// What one opening left behind. The text is a copy, so it can be compared after later openings
// have replaced the label's text.
struct Opened {
    std::string text;
    bool windowShown;
};

// Calls the handler by its built name, so 3 runs OpenHint3. The label is found with findAny, which
// also finds objects that are not shown, so its text is readable whether or not the window is up.
Opened open(HintWorld& hw, int number) {
    auto& texts = *hw->find("HintTexts")->getComponent<HintMessage>();
    hw->call(texts, "OpenHint" + std::to_string(number));
    return {hw->findAny("text")->getComponent<engine::Label>()->text(), hw.shown("hintWindow")};
}

TEST(HintMessage, EveryHintOpensInTheChosenLanguage) {
    struct Case {
        int number;
        const char* language;
        const char* starts;
    };
    const Case cases[] = {
        {1, "ja", "壁にある4つの絵の頭文字"},
        {1, "en", "Think of the first letter of the four pictures"},
        {6, "ja", "電源スイッチを取り付けてONにする。"},
        {12, "en", "Use the key to open the small door"},
        {14, "ja", "外で手に入れた箱を暖炉の前で温めると"},
        {14, "en", "Warm the box you brought from the outside"},
    };
    // Each case gets a world of its own because the language is chosen when the world begins, and
    // the sound list then holds one opening only.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.language);
        HintWorld hw;
        hw.begin(c.language);
        Opened o = open(hw, c.number);
        EXPECT_TRUE(o.windowShown);
        // rfind from position 0 can match only at the very start, so 0 means the text begins with
        // the expected words.
        EXPECT_EQ(o.text.rfind(c.starts, 0), 0u) << o.text;
        EXPECT_EQ(hw.sounds(), std::vector<int>{2});
    }
}

TEST(HintMessage, AllFourteenAreDistinctAndLanguageFollowsTheNextOpening) {
    HintWorld hw;
    hw.begin("en");
    std::vector<std::string> seen;
    for (int n = 1; n <= HintMessage::kHintCount; ++n) {
        std::string text = open(hw, n).text;
        EXPECT_FALSE(text.empty()) << n;
        EXPECT_EQ(std::find(seen.begin(), seen.end(), text), seen.end()) << n;
        seen.push_back(text);
    }
    // Builds a list of kHintCount twos: one opening sound for each hint, even while the window is
    // already open.
    EXPECT_EQ(hw.sounds(), std::vector<int>(HintMessage::kHintCount, 2));
    // Switching the language changes what the next opening shows, not the open window.
    hw.global().jpn = true;
    // The open window keeps the last English text after jpn changes; the language is read when a
    // hint is opened, as the Japanese text of the next opening shows.
    EXPECT_EQ(hw->findAny("text")->getComponent<engine::Label>()->text(), seen.back());
    EXPECT_EQ(open(hw, 1).text.rfind("壁にある", 0), 0u);
}

TEST(HintMessage, ClosingHidesTheWindowWithOneSoundAndItReopens) {
    HintWorld hw;
    hw.begin();
    open(hw, 3);
    hw->step(HintWorld::kFrame);
    // Removes the opening's own sound 2, so the list after the tap holds just the closing sound.
    hw.audio.clear();
    ASSERT_TRUE(hw.tap("closeWindow"));
    EXPECT_FALSE(hw.shown("hintWindow"));
    EXPECT_EQ(hw.sounds(), std::vector<int>{0});
    EXPECT_TRUE(open(hw, 4).windowShown);
}

}  // namespace
