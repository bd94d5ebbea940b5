// The hint ladder as the hint button and the hint page see it: which step is
// current for a given game state, which panel the button opens with which
// sound, which entry the page shows, which flag it writes, which entries it
// removes, and when the game is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/hints/HintFixture.h"

using testing_support::HintWorld;

namespace {

const std::vector<std::string> kEntries = {"hint1", "hint2", "hint2a", "hint3", "hint4",  "hint5",  "hint6",
                                           "hint7", "hint8", "hint9",  "hint10", "hint11", "hint12", "hint_non"};

// Makes rows 1 .. row-1 fail (row 13 fails while po8 is clear); row 13 is
// reached by setting po8 on top of the row-13 state.
void reachRow(Global& g, int row) {
    const std::vector<std::function<void(Global&)>> pass = {
        [](Global& g) { g.status[4] = "used"; }, [](Global& g) { g.status[9] = "used"; },
        [](Global& g) { g.po2 = true; },         [](Global& g) { g.po4 = true; },
        [](Global& g) { g.po5 = true; },         [](Global& g) { g.po3 = true; },
        [](Global& g) { g.po6 = true; },         [](Global& g) { g.ta1 = true; },
        [](Global& g) { g.po7 = true; },         [](Global& g) { g.po9 = true; },
        [](Global& g) { g.status[14] = "used"; }, [](Global& g) { g.status[16] = "used"; },
        [](Global&) {},                          [](Global& g) { g.ta7 = true; },
    };
    for (int i = 0; i < row - 1; ++i) pass[i](g);
    if (row == 13) g.po8 = true;
}

std::vector<bool> hintFlags(const Global& g) {
    return {g.hi1, g.hi2, g.hi2a, g.hi3, g.hi4, g.hi5, g.hi6, g.hi7, g.hi8, g.hi9, g.hi10, g.hi11, g.hi12};
}

struct Row {
    int row;
    bool Global::*flag;  // null: the row writes none
    const char* entry;
    int removedLeading;  // how many of hint1 .. hint10 (field order) are gone
    std::vector<std::string> alsoRemoved;
};

const Row kRows[] = {
    {1, &Global::hi1, "hint1", 0, {}},        {2, &Global::hi2, "hint2", 1, {}},
    {3, &Global::hi2a, "hint2a", 2, {}},      {4, &Global::hi3, "hint3", 3, {}},
    {5, &Global::hi4, "hint4", 4, {}},        {6, &Global::hi5, "hint5", 5, {}},
    {7, &Global::hi6, "hint6", 6, {}},        {8, &Global::hi7, "hint7", 7, {}},
    {9, &Global::hi8, "hint8", 8, {}},        {10, &Global::hi9, "hint9", 9, {}},
    {11, &Global::hi10, "hint10", 10, {}},    {12, &Global::hi11, "hint11", 11, {}},
    {13, nullptr, "hint_non", 11, {"hint12"}}, {14, nullptr, "hint11", 11, {}},
    {15, &Global::hi12, "hint12", 11, {"hint11"}},
};

TEST(HintLadder, TheButtonOpensTheOfferForALockedStepAndThePageOtherwise) {
    for (const Row& r : kRows) {
        for (bool unlocked : {false, true}) {
            SCOPED_TRACE("row " + std::to_string(r.row) + (unlocked ? " unlocked" : " locked"));
            HintWorld hw;
            hw.begin();
            reachRow(hw.global(), r.row);
            if (r.flag) hw.global().*r.flag = unlocked;
            std::vector<bool> before = hintFlags(hw.global());
            ASSERT_TRUE(hw.tap("HintButton"));

            bool page = !r.flag || unlocked;
            EXPECT_EQ(hw.shown("hintpage"), page);
            EXPECT_EQ(hw.shown("hintinfo"), !page);
            // Row 13 (nothing left to hint) opens silently.
            EXPECT_EQ(hw.sounds(), r.row == 13 ? std::vector<int>{} : std::vector<int>{0});
            EXPECT_EQ(hintFlags(hw.global()), before);  // the button never writes a flag
        }
    }
}

TEST(HintLadder, ThePageShowsTheCurrentEntryRecordsItsUnlockAndRemovesPassedOnes) {
    for (const Row& r : kRows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        HintWorld hw;
        hw.begin();
        reachRow(hw.global(), r.row);
        std::vector<bool> expectedFlags = hintFlags(hw.global());
        if (r.flag) {
            Global expected;
            expected.*r.flag = true;
            for (size_t i = 0; i < expectedFlags.size(); ++i) expectedFlags[i] = expectedFlags[i] || hintFlags(expected)[i];
        }

        hw.showPanel("hintpage");
        hw->step(HintWorld::kFrame);  // the page's removals take effect at the end of this frame
        hw->step(HintWorld::kFrame);

        EXPECT_EQ(hintFlags(hw.global()), expectedFlags);
        std::vector<std::string> removed(kEntries.begin(), kEntries.begin() + r.removedLeading);
        removed.insert(removed.end(), r.alsoRemoved.begin(), r.alsoRemoved.end());
        for (const std::string& e : kEntries) {
            bool gone = std::find(removed.begin(), removed.end(), e) != removed.end();
            EXPECT_EQ(hw.exists(e), !gone) << e;
            EXPECT_EQ(hw.shown(e), e == r.entry) << e;
        }
    }
}

TEST(HintLadder, Po5IsTestedBeforePo3) {
    HintWorld hw;
    hw.begin();
    reachRow(hw.global(), 4);
    hw.global().po4 = true;
    hw.global().po3 = true;  // solved out of the usual order
    hw.global().hi4 = true;
    hw.showPanel("hintpage");
    hw->step(HintWorld::kFrame);
    EXPECT_TRUE(hw.shown("hint4"));
    EXPECT_FALSE(hw.global().hi5);
}

TEST(HintLadder, APassedEntryIsRemovedForGoodWhileThePageStaysOpen) {
    HintWorld hw;
    hw.begin();
    hw.showPanel("hintpage");
    hw->step(HintWorld::kFrame);
    EXPECT_TRUE(hw.shown("hint1"));
    hw.global().status[4] = "used";
    hw->step(HintWorld::kFrame);
    EXPECT_FALSE(hw.exists("hint1"));
    EXPECT_TRUE(hw.shown("hint2"));
    EXPECT_TRUE(hw.global().hi1);
    EXPECT_TRUE(hw.global().hi2);
}

TEST(HintLadder, AnUnlockIsSavedOnceWhenItIsMade) {
    HintWorld hw;
    hw.begin();
    int saves = hw.prefs.saveCount();
    hw.showPanel("hintpage");
    hw->advance(1.0);
    EXPECT_TRUE(hw.global().hi1);
    EXPECT_EQ(hw.prefs.saveCount(), saves + 1);
    // The saved game already holds the unlock, with the page still open.
    hw.global().hi1 = false;
    hw.global().OnLoad();
    EXPECT_TRUE(hw.global().hi1);

    // An unlocked step shown again saves nothing.
    saves = hw.prefs.saveCount();
    hw->advance(1.0);
    EXPECT_EQ(hw.prefs.saveCount(), saves);
}

TEST(HintLadder, ClosingThePageSavesAndHidesIt) {
    HintWorld hw;
    hw.begin();
    ASSERT_TRUE(hw.tap("HintButton"));
    EXPECT_TRUE(hw.shown("hintinfo"));
    hw.showPanel("hintpage");
    hw->step(HintWorld::kFrame);
    hw.audio.clear();
    int saves = hw.prefs.saveCount();

    ASSERT_TRUE(hw.tap("closePage"));
    EXPECT_FALSE(hw.shown("hintpage"));
    EXPECT_EQ(hw.sounds(), std::vector<int>{0});
    EXPECT_EQ(hw.prefs.saveCount(), saves + 1);
    hw.global().hi1 = false;
    hw.global().OnLoad();
    EXPECT_TRUE(hw.global().hi1);

    // The offer below is still open and closes with its own button.
    hw.audio.clear();
    ASSERT_TRUE(hw.tap("closeInfo"));
    EXPECT_FALSE(hw.shown("hintinfo"));
    EXPECT_EQ(hw.sounds(), std::vector<int>{0});
}

}  // namespace
