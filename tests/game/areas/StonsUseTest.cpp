// The three-stone puzzle: places, lamp and button.
#include <gtest/gtest.h>

#include <vector>

#include "game/areas/StonsUse.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// The place is the name of the handler to call, such as "StoneL". Selecting also puts the item in
// the bag with status "got" and starts a new sound record, so each placement is heard by itself.
void placeStone(AreaWorld& w, int stone, const char* place) {
    w.select(stone);
    w.call<StonsUse>(place);
}

// Stone 2 goes left, 1 right and 3 in the centre, so a stone's number is not tied to a place. The
// lamp and ta4 must wait for the third stone.
TEST(StonsUse, ThreeStonesInAnyOrderLightTheLampAndSaveIt) {
    AreaWorld w;
    w.show("mon2");
    EXPECT_EQ(w.look("ramp"), "hidden");
    placeStone(w, 2, "StoneL");
    EXPECT_EQ(w.sounds(), std::vector<int>{18});
    placeStone(w, 1, "StoneR");
    EXPECT_EQ(w.sounds(), std::vector<int>{18});
    EXPECT_EQ(w.look("ramp"), "hidden");
    EXPECT_FALSE(w.state().ta4);
    EXPECT_EQ(w.look("stone_l"), "gone");
    EXPECT_EQ(w.look("stone_r"), "gone");
    EXPECT_EQ(w.look("stone_c"), "shown");

    placeStone(w, 3, "StoneC");
    EXPECT_EQ(w.sounds(), std::vector<int>{18});
    EXPECT_EQ(w.look("ramp"), "shown");
    EXPECT_TRUE(w.state().ta4);
    EXPECT_EQ(w.savedFlag("ta4"), 1);
    EXPECT_EQ(w.savedFlag("s1"), 1);
    EXPECT_EQ(w.savedFlag("s2"), 1);
    EXPECT_EQ(w.savedFlag("s3"), 1);
    for (int stone : {1, 2, 3}) EXPECT_EQ(w.state().status[stone], "used");
}

// Item 5 is refused, so it keeps the status "got" that selecting gave it, and the place stays open
// for a real stone.
TEST(StonsUse, AnotherItemOnAPlaceDoesNothing) {
    AreaWorld w;
    w.show("mon2");
    placeStone(w, 5, "StoneL");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_FALSE(w.state().s1);
    EXPECT_EQ(w.look("stone_l"), "shown");
    EXPECT_EQ(w.state().status[5], "got");
}

TEST(StonsUse, TheButtonLeadsOnOnlyWithTheLampLit) {
    AreaWorld w;
    w.show("mon2");
    w.call<StonsUse>("StoneBtn");
    EXPECT_EQ(w.sounds(), std::vector<int>{0});
    EXPECT_EQ(w.sceneName(), "mon2");

    // ta4 is set by hand with no stone placed and no new showing, so the button must read it at
    // the moment of the press. The sounds add up to two zeros because the record was not
    // restarted.
    w.state().ta4 = true;
    w.call<StonsUse>("StoneBtn");
    EXPECT_EQ(w.sounds(), (std::vector<int>{0, 0}));
    EXPECT_EQ(w.sceneName(), "mon3");
}

TEST(StonsUse, LaterShowingsKeepThePlacesFilledAndDropButtonAndLampOnceTheGateIsOpen) {
    AreaWorld w;
    w.state().s1 = w.state().s2 = w.state().s3 = true;
    w.state().ta4 = true;
    w.show("mon2");
    EXPECT_EQ(w.look("ramp"), "shown");
    EXPECT_EQ(w.look("stonebtn"), "shown");

    // Until ta1 is set, lamp and button stay although the puzzle is solved. With it they go as
    // well, next to the three places that were already filled.
    w.state().ta1 = true;
    w.show("mon2");
    for (const char* name : {"stone_l", "stone_c", "stone_r", "stonebtn", "ramp"})
        EXPECT_EQ(w.look(name), "gone") << name;
}

}  // namespace
