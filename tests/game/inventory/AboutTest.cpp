// The item close-up: name label, closing, and the puzzles of items 6/7/8 and 12/13.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/inventory/About.h"
#include "tests/game/inventory/InventoryWorld.h"

using testing_support::InventoryWorld;

namespace {

// Each test starts the main game scene in a fresh world, opens an item's close-up and taps
// hotspots inside it. The checks then read which parts are visible, the slot icons, the selection
// and the item statuses. A close-up is opened either by open(), which calls the bar directly and
// selects nothing, or by tapping the item's slot twice, which also selects it. The helpers read
// the newest child of "About", so a close-up must be open before they are called.
class AboutCloseUp : public ::testing::Test {
protected:
    void SetUp() override { gw.startMain(); }

    void open(int itemNumber) {
        gw.bar().OnView(itemNumber);
        gw->step(0.1);
    }
    // A replaced close-up can stay in the list until it is destroyed, so the newest one is taken
    // from the back. The list must not be empty.
    engine::SceneObject& closeUp() const { return *gw.world->findAny("About")->children().back(); }
    bool shown(const char* part) const { return closeUp().child(part)->activeSelf(); }
    std::string nameLabel() const {
        return closeUp().child("AboutBG/itemname")->getComponent<engine::Label>()->text();
    }

    InventoryWorld gw;
};

TEST_F(AboutCloseUp, NameFollowsLanguageOnNextGuiPass) {
    open(5);
    EXPECT_EQ(nameLabel(), "Screwdriver");
    // Changing the language alone is not enough here: the label is read after the next step.
    gw.state().jpn = true;
    gw->step(0.1);
    EXPECT_EQ(nameLabel(), "ドライバー");
    // The Japanese name comes first and the English one second. With jpn off again, the second
    // argument is the one expected.
    closeUp().getComponent<About>()->SetName("新しい名前", "New name");
    gw.state().jpn = false;
    gw->step(0.1);
    EXPECT_EQ(nameLabel(), "New name");
}

TEST_F(AboutCloseUp, OpeningAnimationScalesToEightTenths) {
    open(5);
    gw->advance(0.5);
    engine::Vec3 scale = closeUp().child("AboutBG")->scale();
    EXPECT_FLOAT_EQ(scale.x, 0.8f);
    EXPECT_FLOAT_EQ(scale.y, 0.8f);
    EXPECT_FLOAT_EQ(scale.z, 0.0f);
}

TEST_F(AboutCloseUp, ClosingClearsSelectionAndRestoresMatchIcon) {
    gw.carry({5, 8});
    ASSERT_TRUE(gw.tap("icon1"));
    // The first tap selects item 8 in slot 1, and the second tap on the same slot opens its
    // close-up.
    ASSERT_TRUE(gw.tap("icon1"));
    ASSERT_TRUE(gw.tap("look"));
    EXPECT_TRUE(shown("item8a"));
    EXPECT_EQ(gw.icon(1), "icons/icon8a");
    ASSERT_TRUE(gw.tap("close"));
    EXPECT_TRUE(gw.closeUps().empty());
    EXPECT_EQ(gw.bar().selected, -1);
    EXPECT_EQ(gw.frame(1), "pictures/frame");
    EXPECT_EQ(gw.icon(1), "icons/icon8");

    // A new close-up of item 8 starts with item8a hidden, so "look" is a view state that does not
    // outlive closing.
    open(8);
    EXPECT_FALSE(shown("item8a"));
    ASSERT_TRUE(gw.tap("look"));
    ASSERT_TRUE(gw.tap("unlook"));
    EXPECT_FALSE(shown("item8a"));
    EXPECT_EQ(gw.icon(1), "icons/icon8");
}

TEST_F(AboutCloseUp, ItemSixUsedOnItemSeven) {
    gw.carry({6, 7});
    ASSERT_TRUE(gw.tap("icon1"));
    ASSERT_TRUE(gw.tap("icon1"));
    ASSERT_FALSE(shown("item7a"));

    // Any other selection is ignored.
    ASSERT_TRUE(gw.tap("use6"));
    EXPECT_FALSE(shown("item7a"));
    EXPECT_EQ(gw.state().status[6], "got");

    gw.audio.clear();
    ASSERT_TRUE(gw.tap("icon0"));
    ASSERT_TRUE(gw.tap("use6"));
    EXPECT_EQ(gw.sounds(), std::vector<int>{9});
    EXPECT_TRUE(shown("item7a"));
    EXPECT_EQ(gw.state().status[6], "used");
    // Spending item 6 empties slot 0 without moving item 7, whose changed icon is therefore still
    // looked up in slot 1.
    EXPECT_FALSE(gw.slotShown(0));
    EXPECT_EQ(gw.bar().selected, -1);
    EXPECT_EQ(gw.icon(1), "icons/icon7a");

    ASSERT_TRUE(gw.tap("close"));
    open(7);
    EXPECT_TRUE(shown("item7a"));
    EXPECT_EQ(gw.icon(1), "icons/icon7a");
}

TEST_F(AboutCloseUp, OpeningItemThirteenIsNotKept) {
    open(13);
    ASSERT_TRUE(shown("step0"));
    ASSERT_FALSE(shown("item13a"));
    ASSERT_TRUE(gw.tap("open"));
    EXPECT_FALSE(shown("step0"));
    EXPECT_TRUE(shown("item13a"));
    // The second close-up is opened without closing the first, and it starts from the unopened
    // state.
    open(13);
    EXPECT_FALSE(shown("item13a"));
}

// Taking an item out of a close-up spends the item shown, with a free slot
// and with a full bag alike. One world per case: the singletons belong to the
// first world alive.
TEST(AboutExchange, LeavesCloseUpOfNewItemAndSavesTwice) {
    struct Case {
        int spent, given;
        const char* hotspot;
        bool fullBag;
    };
    const Case cases[] = {{7, 8, "take8", false}, {7, 8, "take8", true}, {13, 12, "take12", false},
                          {13, 12, "take12", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hotspot) + (c.fullBag ? " full bag" : ""));
        InventoryWorld w;
        w.startMain();
        if (c.fullBag)
            w.carry({0, 1, 2, 3, c.spent, 4, 5, 6, 9, 10});
        else
            w.carry({5, c.spent});
        // The spent item is fifth in the full bag, so it sits in slot 4; otherwise it follows item
        // 5 into slot 1.
        const int spentSlot = c.fullBag ? 4 : 1;
        w.bar().OnView(c.spent);
        w->step(0.1);
        w.audio.clear();
        int saves = w.prefs.saveCount();

        ASSERT_TRUE(w.tap(c.hotspot));
        EXPECT_EQ(w.state().status[c.spent], "used");
        EXPECT_EQ(w.state().status[c.given], "got");
        // With room left, the new item is stored while the spent one still holds slot 1, so it
        // lands in slot 2. A full bag has no free slot until the spent item leaves, so the new
        // item takes over slot 4.
        const int givenSlot = c.fullBag ? spentSlot : 2;
        EXPECT_EQ(w.state().positions[givenSlot], c.given);
        EXPECT_EQ(w.icon(givenSlot), "icons/icon" + std::to_string(c.given));
        EXPECT_TRUE(w.slotShown(givenSlot));
        EXPECT_EQ(w.slotShown(spentSlot), c.fullBag);
        EXPECT_EQ(w.closeUps(), std::vector<std::string>{"Item" + std::to_string(c.given)});
        EXPECT_EQ(w.sounds(), std::vector<int>{1});
        // One save comes from spending the old item and one from picking up the new one.
        EXPECT_EQ(w.prefs.saveCount() - saves, 2);
    }
}

}  // namespace
