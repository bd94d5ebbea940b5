// The inventory bar: pickups, uses, selection, close-up opening, refusals.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/game/inventory/InventoryWorld.h"

using testing_support::InventoryWorld;

namespace {

// Each test starts with an empty bar and drives it through pickups, uses, views and taps, then
// checks the item statuses, the slots, sounds, log lines and saves. A status goes from empty to
// "got" to "used", while positions holds an item number per slot, or -1 for a free one. Sounds,
// log and the save count build up over a world's life, so SetUp() sets a baseline and mark() sets
// a new one after a test has arranged its items.
class ItemBar : public ::testing::Test {
protected:
    void SetUp() override {
        gw.startMain();
        gw.audio.clear();
        gw.log.clear();
        savesBefore = gw.prefs.saveCount();
    }
    // The save count of the preferences only grows, so the difference from the last baseline is
    // what a test compares.
    int saves() const { return gw.prefs.saveCount() - savesBefore; }
    void mark() {
        gw.audio.clear();
        gw.log.clear();
        savesBefore = gw.prefs.saveCount();
    }

    InventoryWorld gw;
    int savesBefore = 0;
};

TEST_F(ItemBar, PickupFillsFirstSlotSoundsOpensCloseUpAndSaves) {
    gw.bar().OnGet(5);
    gw->step(0.1);
    EXPECT_EQ(gw.state().status[5], "got");
    EXPECT_EQ(gw.state().positions[0], 5);
    EXPECT_TRUE(gw.slotShown(0));
    EXPECT_FALSE(gw.slotShown(1));
    EXPECT_EQ(gw.icon(0), "icons/icon5");
    EXPECT_EQ(gw.sounds(), std::vector<int>{1});
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item5"});
    EXPECT_EQ(saves(), 1);
    // Reading the preferences directly shows that the save came after the status and slot were
    // set, not before.
    EXPECT_EQ(gw.prefs.getString("status5"), "got");
    EXPECT_EQ(gw.prefs.getInt("positions0"), 5);
}

TEST_F(ItemBar, SecondPickupOfCarriedItemChangesNothing) {
    gw.bar().OnGet(5);
    gw->step(0.1);
    mark();
    gw.bar().OnGet(5);
    gw->step(0.1);
    // The refusal depends on the status being "got"; an item whose status is "used" is accepted
    // again.
    EXPECT_TRUE(gw.log.contains("アイテム5は、既に取得済みです。"));
    EXPECT_TRUE(gw.sounds().empty());
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(gw.state().positions[1], -1);
    EXPECT_FALSE(gw.slotShown(1));
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item5"});
}

TEST_F(ItemBar, UsedItemCanBePickedUpAgainIntoFirstFreeSlot) {
    gw.carry({5, 6});
    gw.bar().OnUse(5);
    EXPECT_EQ(gw.state().status[5], "used");
    EXPECT_FALSE(gw.slotShown(0));
    gw.bar().OnGet(5);
    EXPECT_EQ(gw.state().status[5], "got");
    // Item 6 stays in slot 1, so the first free slot is 0 and item 5 returns there instead of
    // going to slot 2.
    EXPECT_EQ(gw.state().positions[0], 5);
    EXPECT_TRUE(gw.slotShown(0));
}

TEST_F(ItemBar, UsingMiddleItemLeavesGapThatNextPickupFills) {
    gw.carry({5, 6, 7, 8, 12});
    // The five silent pickups have each saved once, so the baseline moves here to leave only the
    // save made by OnUse.
    mark();
    gw.bar().OnUse(7);
    // Slots are never closed up: items 8 and 12 keep slots 3 and 4, and the next pickup goes into
    // slot 2 rather than slot 5.
    EXPECT_EQ(gw.state().positions, (std::vector<int>{5, 6, -1, 8, 12, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(gw.slotShown(2));
    EXPECT_TRUE(gw.slotShown(3));
    EXPECT_TRUE(gw.slotShown(4));
    EXPECT_EQ(gw.icon(3), "icons/icon8");
    EXPECT_EQ(saves(), 1);
    gw.bar().OnGet(13);
    EXPECT_EQ(gw.state().positions[2], 13);
    EXPECT_TRUE(gw.slotShown(2));
    EXPECT_EQ(gw.icon(2), "icons/icon13");
}

TEST_F(ItemBar, UsingItemInNoSlotStillSpendsItClearsSelectionAndSaves) {
    gw.carry({5});
    ASSERT_TRUE(gw.tap("icon0"));
    mark();
    // Item 13 was never picked up. OnUse still marks it as used and clears the selection, even
    // though the selected item is 5, and leaves slot 0 alone.
    gw.bar().OnUse(13);
    EXPECT_EQ(gw.state().status[13], "used");
    EXPECT_EQ(gw.bar().selected, -1);
    EXPECT_EQ(gw.frame(0), "pictures/frame");
    EXPECT_EQ(gw.state().positions[0], 5);
    EXPECT_EQ(saves(), 1);
}

TEST_F(ItemBar, TappingSlotsSelectsSwitchesAndOpensCloseUp) {
    gw.carry({5, 6});
    ASSERT_TRUE(gw.tap("icon0"));
    // The selection holds the item number, not the slot index, so slot 0 gives 5.
    EXPECT_EQ(gw.bar().selected, 5);
    EXPECT_EQ(gw.frame(0), "pictures/frame_on");

    ASSERT_TRUE(gw.tap("icon1"));
    EXPECT_EQ(gw.bar().selected, 6);
    EXPECT_EQ(gw.frame(0), "pictures/frame");
    EXPECT_EQ(gw.frame(1), "pictures/frame_on");
    EXPECT_TRUE(gw.closeUps().empty());

    // Only a second tap on the slot already selected opens the close-up; a tap on another slot
    // just moves the selection and the lit frame.
    ASSERT_TRUE(gw.tap("icon1"));
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item6"});
    EXPECT_EQ(gw.bar().selected, 6);
    EXPECT_EQ(gw.frame(1), "pictures/frame_on");
}

TEST_F(ItemBar, ExamineButtonOpensCloseUpOfSelectedItemOnly) {
    gw.carry({5, 6});
    // Carrying items selects none of them, so the button has nothing to open yet.
    ASSERT_TRUE(gw.tap("examine"));
    EXPECT_TRUE(gw.closeUps().empty());
    ASSERT_TRUE(gw.tap("icon1"));
    ASSERT_TRUE(gw.tap("examine"));
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item6"});
    // A second close-up replaces the first one.
    gw.bar().OnView(5);
    gw->step(0.1);
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item5"});
}

TEST_F(ItemBar, PickupSoundWaitsForCounter) {
    gw.bar().getCounter = 3;
    for (int n : {5, 6, 7, 8}) gw.bar().OnGet(n);
    // Items 5 and 6 take the counter from 3 to 2 and then to 1 without a sound. Items 7 and 8 find
    // it at 1 and play sound 1 each, and the counter does not go below 1.
    EXPECT_EQ(gw.sounds(), (std::vector<int>{1, 1}));
    EXPECT_EQ(gw.bar().getCounter, 1);
}

TEST_F(ItemBar, SilentPickupStillCountsAndSaves) {
    gw.bar().getCounter = 2;
    gw.bar().OnGet2(5);
    gw.bar().OnGet2(6);
    gw->step(0.1);
    EXPECT_TRUE(gw.sounds().empty());
    EXPECT_TRUE(gw.closeUps().empty());
    // The first silent pickup lowers the counter from 2 to 1 and the second leaves it there, so
    // silent pickups use up the same wait as normal ones.
    EXPECT_EQ(gw.bar().getCounter, 1);
    EXPECT_EQ(gw.state().positions[1], 6);
    EXPECT_EQ(saves(), 2);
}

TEST_F(ItemBar, WrongItemNumbersAreRefusedWithoutChange) {
    struct Case {
        const char* op;
        int number;
        const char* line;
    };
    // Valid numbers run from 0 to 19, so 20 is the first one refused at the top and -1 the first
    // at the bottom. The pickup messages start with "20", the use message does not.
    const Case cases[] = {
        {"OnGet", 25, "20アイテム番号が間違っています アイテム番号：25"},
        {"OnGet", 20, "20アイテム番号が間違っています アイテム番号：20"},
        {"OnGet2", -1, "20アイテム番号が間違っています アイテム番号：-1"},
        {"OnUse", 25, "アイテム番号が間違っています アイテム番号：25"},
        {"OnUse", -3, "アイテム番号が間違っています アイテム番号：-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.number));
        mark();
        // The call succeeds even though the number is refused; it only shows that the method was
        // found by name.
        ASSERT_TRUE(gw->call(gw.bar(), c.op, c.number));
        EXPECT_TRUE(gw.log.contains(c.line));
        EXPECT_EQ(saves(), 0);
        EXPECT_TRUE(gw.sounds().empty());
        // No case may change anything, so the bar is still as empty as after SetUp() and needs no
        // reset between cases.
        EXPECT_EQ(gw.state().positions, std::vector<int>(10, -1));
        EXPECT_EQ(gw.state().status, std::vector<std::string>(20, ""));
    }
}

TEST_F(ItemBar, CloseUpWithoutTemplateChangesNothing) {
    gw.bar().OnView(5);
    gw->step(0.1);
    gw.bar().OnView(0);
    gw->step(0.1);
    // Item 0 has no template in the fixture. The close-up of item 5 must survive, so the template
    // has to be found before the old close-up is removed.
    EXPECT_EQ(gw.closeUps(), std::vector<std::string>{"Item5"});
    EXPECT_TRUE(gw.log.contains("about/Item0 : アイテムのプレハブが見つかりません"));
}

TEST_F(ItemBar, FullBagRefusesPickupWithMessage) {
    gw.carry({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_FALSE(gw.bar().hasFreeSlot());
    mark();
    gw.bar().OnGet(12);
    gw->step(0.1);
    // The status stays empty, so the refused item can still be picked up once there is room, as
    // the end of this test does.
    EXPECT_EQ(gw.state().status[12], "");
    EXPECT_TRUE(gw.sounds().empty());
    EXPECT_TRUE(gw.closeUps().empty());
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(gw.log.contains("持ち物がいっぱいです アイテム番号：12"));
    auto popup = gw->findAny("Message");
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->child("text")->getComponent<engine::Label>()->text(), "Your bag is full.");
    // The popup hides by itself within two seconds, without a tap.
    gw->advance(2.0);
    EXPECT_FALSE(popup->activeSelf());

    gw.bar().OnUse(3);
    EXPECT_TRUE(gw.bar().hasFreeSlot());
    gw.bar().OnGet(12);
    // The items were carried in number order, so item 3 sat in slot 3 and that is the slot item 12
    // gets.
    EXPECT_EQ(gw.state().positions[3], 12);
}

TEST_F(ItemBar, ChangedIconFollowsItemAndIgnoresItemsNotCarried) {
    gw.carry({5, 7});
    gw.bar().OnChangeIconImage(7, "icon7a");
    // The first argument is an item number that is looked up in the slots. Item 8 is in none of
    // them, so no icon changes and slot 2 stays blank.
    gw.bar().OnChangeIconImage(8, "icon8a");
    EXPECT_EQ(gw.icon(0), "icons/icon5");
    EXPECT_EQ(gw.icon(1), "icons/icon7a");
    EXPECT_EQ(gw.icon(2), "");
}

}  // namespace
