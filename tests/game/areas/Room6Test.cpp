// The sixth region: item 16, the lever that flips ta8 both ways, item 19.
#include <gtest/gtest.h>

#include <vector>

#include "game/areas/Room6.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// The handlers write ta8 and move to another scene, so each result is read in two steps: state,
// saved flag and scene right after the call, then the pictures after ban1 is shown again.
TEST(Room6, TheLeverFlipsTa8BothWaysAndIsDrawnByIt) {
    AreaWorld w;
    w.show("ban1");
    EXPECT_EQ(w.look("rebaup"), "shown");
    EXPECT_EQ(w.look("rebadown"), "hidden");

    w.call<Room6>("RebaDown");
    EXPECT_EQ(w.sounds(), std::vector<int>{11});
    EXPECT_TRUE(w.state().ta8);
    EXPECT_EQ(w.savedFlag("ta8"), 1);
    EXPECT_EQ(w.sceneName(), "ban6");

    w.show("ban1");
    EXPECT_EQ(w.look("rebaup"), "hidden");
    EXPECT_EQ(w.look("rebadown"), "shown");
    // The lever does not look at ta8: down again plays its scene again.
    w.call<Room6>("RebaDown");
    EXPECT_TRUE(w.state().ta8);
    EXPECT_EQ(w.sceneName(), "ban6");

    w.show("ban1");
    w.call<Room6>("RebaUp");
    // One sound is expected although the lever had already sounded earlier in the test: showing a
    // scene starts the record afresh, so this 11 belongs to RebaUp alone.
    EXPECT_EQ(w.sounds(), std::vector<int>{11});
    EXPECT_FALSE(w.state().ta8);
    EXPECT_EQ(w.savedFlag("ta8"), 0);
    EXPECT_EQ(w.sceneName(), "ban7");
}

// The first showing runs on untouched state, the second after two statuses and two flags have
// changed. The exact answers matter, because look tells "hidden" from "gone".
TEST(Room6, SetUpFollowsTheButtonTheDogAndTheMissingPiece) {
    AreaWorld w;
    w.show("ban1");
    EXPECT_EQ(w.look("item16"), "shown");
    EXPECT_EQ(w.look("kabehintnon"), "shown");
    EXPECT_EQ(w.look("neo3"), "hidden");
    EXPECT_EQ(w.look("rebanon"), "shown");

    w.state().status[16] = "used";
    w.state().status[19] = "used";
    w.state().ta7 = true;
    w.state().ta9 = true;
    w.show("ban1");
    EXPECT_EQ(w.look("item16"), "gone");
    EXPECT_EQ(w.look("kabehintnon"), "hidden");
    EXPECT_EQ(w.look("neo3"), "shown");
    EXPECT_EQ(w.look("rebanon"), "gone");
}

TEST(Room6, Item16IsPickedUpOnlyWhenTheBagHasRoom) {
    AreaWorld w;
    w.show("ban1");
    w.fillBar(16);
    w.call<Room6>("OnGetItem16");
    EXPECT_EQ(w.look("item16"), "shown");
    EXPECT_EQ(w.state().status[16], "");

    // Using slot 0 makes room. Nothing else changes between the two tries, so the full bag alone
    // explains the first refusal.
    w.bar().OnUse(0);
    w.call<Room6>("OnGetItem16");
    EXPECT_EQ(w.look("item16"), "gone");
    EXPECT_EQ(w.state().status[16], "got");
}

TEST(Room6, Item19CompletesTheLever) {
    AreaWorld w;
    w.show("ban1");
    // A wrong item comes first: with 18 selected the handler must stay silent and leave rebanon in
    // place.
    w.select(18);
    w.call<Room6>("OnUseItem19");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.look("rebanon"), "shown");

    w.select(19);
    w.call<Room6>("OnUseItem19");
    EXPECT_EQ(w.sounds(), std::vector<int>{16});
    EXPECT_EQ(w.state().status[19], "used");
    EXPECT_EQ(w.sceneName(), "ban3");
}

}  // namespace
