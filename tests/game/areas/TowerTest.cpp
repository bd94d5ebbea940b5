// The tower region: set-up, items 13, 2 and 3, the lever, item 12, the
// eleven-press lock and the sixteen-switch board at the entrance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/areas/Tower.h"
#include "game/areas/Tower_entrance.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// Builds one handler name per letter, so "ca" calls Pushc and then Pusha. The letters must match
// the handler names in case.
void press(AreaWorld& w, const std::string& letters) {
    for (char letter : letters) w.call<Tower>(std::string("Push") + letter);
}

struct LockCase {
    const char* presses;
    bool accepted;
};

class TowerLock : public ::testing::TestWithParam<LockCase> {};

// Item 12 is selected first so that its status can be followed: an accepted entry spends it, a
// refused one leaves it "got".
TEST_P(TowerLock, OnlyTheLastElevenPressesCount) {
    AreaWorld w;
    w.show("tou1");
    w.select(12);
    press(w, GetParam().presses);
    // Drops whatever the presses recorded, so the lists below hold only the answer to
    // OnEnterPoti4.
    w.audio.clear();
    w.call<Tower>("OnEnterPoti4");
    EXPECT_EQ(w.state().po6, GetParam().accepted);
    if (GetParam().accepted) {
        // The opening sound is the move's own; the lock adds none.
        EXPECT_EQ(w.sounds(), std::vector<int>{4});
        EXPECT_EQ(w.state().status[12], "used");
        EXPECT_EQ(w.sceneName(), "tou10");
        EXPECT_EQ(w.savedFlag("po6"), 1);
    } else {
        EXPECT_EQ(w.sounds(), std::vector<int>{3});
        EXPECT_EQ(w.state().status[12], "got");
        EXPECT_EQ(w.sceneName(), "tou1");
    }
}

// The second entry has twelve presses; without its first "a" the last eleven are "cacadacbcac",
// which opens. The fourth starts with the right eleven, but one more "a" makes the last eleven
// "acadacbcaca", which is refused. The others are one press short and wrong in the last letter.
INSTANTIATE_TEST_SUITE_P(Entries, TowerLock,
                         ::testing::Values(LockCase{"cacadacbcac", true}, LockCase{"acacadacbcac", true},
                                           LockCase{"cacadacbca", false}, LockCase{"cacadacbcaca", false},
                                           LockCase{"cacadacbcad", false}));

// The ten presses and the later "c" together spell the accepted entry. The second try is refused
// only because the first refusal emptied the input, so that "c" stands alone.
TEST(Tower, ARefusedTryClearsTheWholeInput) {
    AreaWorld w;
    w.show("tou1");
    press(w, "cacadacbca");
    w.call<Tower>("OnEnterPoti4");
    press(w, "c");
    w.call<Tower>("OnEnterPoti4");
    EXPECT_FALSE(w.state().po6);
    EXPECT_EQ(w.sceneName(), "tou1");
}

// The second pull happens in the same showing, so its 11 and 23 are added after the refusal's 5.
// The scene must not need reloading for po3 to count.
TEST(Tower, TheLeverNeedsTheRiverBoardSolved) {
    AreaWorld w;
    w.show("tou1");
    w.call<Tower>("UpReba");
    EXPECT_EQ(w.sounds(), std::vector<int>{5});
    EXPECT_FALSE(w.state().ta3);
    EXPECT_EQ(w.look("kawa1a"), "shown");

    w.state().po3 = true;
    w.call<Tower>("UpReba");
    EXPECT_EQ(w.sounds(), (std::vector<int>{5, 11, 23}));
    EXPECT_TRUE(w.state().ta3);
    EXPECT_EQ(w.savedFlag("ta3"), 1);
    EXPECT_EQ(w.sceneName(), "kawa3_anime");
}

TEST(Tower, SetUpFollowsTheLeverTheBoardsAndThePickups) {
    AreaWorld w;
    w.show("tou1");
    EXPECT_EQ(w.look("kawa1a"), "shown");
    EXPECT_EQ(w.look("item13"), "hidden");
    EXPECT_EQ(w.look("tou1a"), "shown");
    EXPECT_EQ(w.look("ramp"), "hidden");

    w.state().ta3 = true;
    w.state().po3 = true;
    w.state().po5 = true;
    w.show("tou1");
    EXPECT_EQ(w.look("kawa1a"), "gone");
    EXPECT_EQ(w.look("item13"), "shown");
    EXPECT_EQ(w.look("tou1a"), "gone");
    EXPECT_EQ(w.look("ramp"), "shown");

    // The pickups vanish at once in the open scene. The showing after that checks that set-up also
    // leaves them out, which rests on their status.
    w.call<Tower>("OnGetItem13");
    w.call<Tower>("OnGetItem2");
    w.call<Tower>("OnGetItem3");
    EXPECT_EQ(w.sounds(), (std::vector<int>{1, 1, 1}));
    for (const char* pickup : {"item13", "item2", "item3"}) EXPECT_EQ(w.look(pickup), "gone") << pickup;
    w.show("tou1");
    for (const char* pickup : {"item13", "item2", "item3"}) EXPECT_EQ(w.look(pickup), "gone") << pickup;
}

TEST(Tower, AFullBagLeavesThePickupInPlace) {
    AreaWorld w;
    w.show("tou1");
    // After this the bag is full, yet item 2 itself still has an empty status, so a pickup that
    // went through would show in both checks below.
    w.fillBar(2);
    w.call<Tower>("OnGetItem2");
    EXPECT_EQ(w.look("item2"), "shown");
    EXPECT_EQ(w.state().status[2], "");
}

// Item 12 opens the way to tou8 but keeps its status "got", since the lock spends it later when
// the entry is accepted. Item 11 shows that another selection does not lead there.
TEST(Tower, Item12LeadsToTheLockWithoutBeingSpent) {
    AreaWorld w;
    w.show("tou1");
    w.select(11);
    w.call<Tower>("OnUseItem12");
    EXPECT_EQ(w.sceneName(), "tou1");
    w.select(12);
    w.call<Tower>("OnUseItem12");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.sceneName(), "tou8");
    EXPECT_EQ(w.state().status[12], "got");
}

// --- the sixteen-switch board -----------------------------------------------

const int kFlippedOnce[] = {2, 3, 6, 7, 9, 12, 13, 14, 15, 16};

// Numbers come back in rising order whatever the order of the flips: flipping 2, 3, 6, 1 gives {1,
// 2, 3, 6}. Expected lists must therefore be sorted.
std::vector<int> picturesShown(AreaWorld& w) {
    std::vector<int> shown;
    for (int n = 1; n <= 16; ++n)
        if (w.look("sw" + std::to_string(n)) == "shown") shown.push_back(n);
    return shown;
}

void flip(AreaWorld& w, int n) { w.call<Tower_entrance>("OnSw" + std::to_string(n)); }

// A picture marks a switch that differs from its start, not one that is on. A second flip brings
// it back and hides the picture, though both flips sound.
TEST(Tower_entrance, ASwitchShowsItsPictureWhileAwayFromItsStart) {
    AreaWorld w;
    w.show("tou2");
    EXPECT_TRUE(picturesShown(w).empty());
    flip(w, 1);
    EXPECT_EQ(picturesShown(w), std::vector<int>{1});
    EXPECT_FALSE(w.script<Tower_entrance>().a);
    EXPECT_FALSE(w.state().po5);
    flip(w, 1);
    EXPECT_TRUE(picturesShown(w).empty());
    EXPECT_TRUE(w.script<Tower_entrance>().a);
    EXPECT_EQ(w.sounds(), (std::vector<int>{3, 3}));
}

class TowerBoardOrder : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(TowerBoardOrder, TheLastFlipOpensTheEntrance) {
    AreaWorld w;
    w.show("tou2");
    const std::vector<int>& order = GetParam();
    // Flips all but the last entry, so po5 can be checked just before the board is complete. The
    // orders must not be empty, because back() is called below.
    for (size_t i = 0; i + 1 < order.size(); ++i) flip(w, order[i]);
    EXPECT_FALSE(w.state().po5);
    w.audio.clear();
    flip(w, order.back());
    EXPECT_EQ(w.sounds(), (std::vector<int>{3, 13}));
    EXPECT_TRUE(w.state().po5);
    EXPECT_EQ(w.savedFlag("po5"), 1);
    EXPECT_EQ(w.sceneName(), "tou1_anime");
}

// The lists flip the ten needed switches forwards, backwards and mixed. In the third, 1 and 4 each
// come twice and cancel out, so its fourteen flips leave the same ten changed. Each list must end
// with a needed switch, since the board has to be unsolved until then.
INSTANTIATE_TEST_SUITE_P(Orders, TowerBoardOrder,
                         ::testing::Values(std::vector<int>(std::begin(kFlippedOnce), std::end(kFlippedOnce)),
                                           std::vector<int>{16, 15, 14, 13, 12, 9, 7, 6, 3, 2},
                                           // Switches flipped twice on the way count for nothing.
                                           std::vector<int>{9, 1, 2, 4, 3, 16, 1, 6, 4, 7, 13, 12, 15, 14}));

TEST(Tower_entrance, TheBoardStartsOverAtEveryShowing) {
    AreaWorld w;
    w.show("tou2");
    for (int n : {2, 3, 6, 1}) flip(w, n);
    EXPECT_EQ(picturesShown(w), (std::vector<int>{1, 2, 3, 6}));
    w.show("tou2");
    EXPECT_TRUE(picturesShown(w).empty());
    // The script's fields are checked besides the pictures: a board that only hid its pictures
    // would carry the old switch positions into the new showing.
    const Tower_entrance& board = w.script<Tower_entrance>();
    EXPECT_TRUE(board.a);
    EXPECT_FALSE(board.b);
    EXPECT_FALSE(board.c);
    EXPECT_FALSE(board.f);
}

}  // namespace
