// The fifth region: set-up from the game state, item 11, the seven-press
// lock and the timed bridge.
#include <gtest/gtest.h>

#include <vector>

#include "game/areas/Room5.h"
#include "game/areas/Room5_hasi.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// Tests the fifth region: set-up from the game state, the use of item 11, the seven-press lock,
// and the bridge whose pieces appear by the clock. Lock letters are passed to Room5 one at a time
// and judged only when OnEnterPoti4 is called. Set-up runs when a game scene is shown, so state
// changed by a test has its effect at the next showing. The bridge needs no calls at all: showing
// hasi3 starts it, and the tests only move time on.
void press(AreaWorld& w, const std::string& letters) {
    for (char letter : letters) w.call<Room5>(std::string("Push") + letter);
}

struct LockCase {
    const char* presses;
    bool accepted;
};

class Room5Lock : public ::testing::TestWithParam<LockCase> {};

TEST_P(Room5Lock, OnlyTheLastSevenPressesCount) {
    AreaWorld w;
    w.show("hasi1");
    press(w, GetParam().presses);
    w.call<Room5>("OnEnterPoti4");
    // Gives the number of sounds to expect: "adbcabc" has 7 presses, which with the try makes 8
    // sounds.
    const size_t pressCount = std::string(GetParam().presses).size();
    // Every press and the try itself sound 3, accepted or not.
    EXPECT_EQ(w.sounds(), std::vector<int>(pressCount + 1, 3));
    EXPECT_EQ(w.state().po4, GetParam().accepted);
    EXPECT_EQ(w.sceneName(), GetParam().accepted ? "hasi4c" : "hasi1");
    EXPECT_EQ(w.savedFlag("po4"), GetParam().accepted ? 1 : 0);
}

// The entry is adbcabc. Extra letters before it do no harm, but one after it does: "adbcabca"
// leaves dbcabca as the last seven. The empty string tries the lock without any press.
INSTANTIATE_TEST_SUITE_P(Entries, Room5Lock,
                         ::testing::Values(LockCase{"adbcabc", true}, LockCase{"cadbcabc", true},
                                           LockCase{"dddadbcabc", true}, LockCase{"adbcab", false},
                                           LockCase{"adbcabd", false}, LockCase{"", false},
                                           LockCase{"adbcabca", false}));

TEST(Room5, ARefusedTryClearsTheWholeInput) {
    AreaWorld w;
    w.show("hasi1");
    press(w, "adbcab");
    w.call<Room5>("OnEnterPoti4");
    // Had the six presses survived, this one letter would complete the entry.
    press(w, "c");
    w.call<Room5>("OnEnterPoti4");
    EXPECT_FALSE(w.state().po4);
    EXPECT_EQ(w.sceneName(), "hasi1");
}

TEST(Room5, LockButtonsWorkThroughTheirHotspots) {
    AreaWorld w;
    w.show("hasi1");
    // Goes through the hotspot instead of calling the operation, so it also checks that buttonA is
    // wired to the lock. A failed tap ends the test here.
    ASSERT_TRUE(w.tap("buttonA"));
    EXPECT_EQ(w.sounds(), std::vector<int>{3});
}

TEST(Room5, SetUpFollowsTheLeverTheLockAndItem11) {
    AreaWorld w;
    w.show("hasi1");
    EXPECT_EQ(w.look("hasi5a"), "shown");
    EXPECT_EQ(w.look("hasi1a1"), "shown");
    EXPECT_EQ(w.look("hasi1a3"), "shown");
    EXPECT_EQ(w.look("item13"), "hidden");
    EXPECT_EQ(w.look("hasi4a"), "hidden");

    // Changing the state does not touch objects already on the stage; the game scene has to be
    // shown again for set-up to apply it.
    w.state().ta3 = true;
    w.show("hasi1");
    EXPECT_EQ(w.look("hasi1a1"), "gone");
    EXPECT_EQ(w.look("item13"), "shown");

    // ta3 is still set, so this also checks that having item 13 outweighs the flag that made it
    // appear.
    w.state().status[13] = "got";
    w.state().status[11] = "used";
    w.state().po4 = true;
    w.show("hasi1");
    EXPECT_EQ(w.look("item13"), "gone");
    EXPECT_EQ(w.look("hasi5a"), "gone");
    EXPECT_EQ(w.look("hasi1a3"), "gone");
    EXPECT_EQ(w.look("hasi4a"), "shown");
}

TEST(Room5, Item11OpensTheWayToHasi5a) {
    AreaWorld w;
    w.show("hasi1");
    w.select(11);
    w.call<Room5>("OnUseItem11");
    EXPECT_EQ(w.sounds(), std::vector<int>{7});
    EXPECT_EQ(w.state().status[11], "used");
    EXPECT_EQ(w.sceneName(), "hasi5a");
}

TEST(Room5, AnotherItemOrNoneOnHasi5aDoesNothing) {
    AreaWorld w;
    w.show("hasi1");
    w.call<Room5>("OnUseItem11");
    w.select(5);
    w.call<Room5>("OnUseItem11");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.sceneName(), "hasi1");
    EXPECT_EQ(w.look("hasi5a"), "shown");
}

TEST(Room5, ATemplateWithoutTheRegionsObjectsIsSetUpAndUsedSafely) {
    AreaWorld w;
    // This state calls for changes to objects that hasi2 does not have; set-up must pass over them
    // without logging an error.
    w.state().ta3 = true;
    w.state().status[11] = "used";
    w.show("hasi2");
    EXPECT_TRUE(w.errors().empty());
    // Using the item must also cope with the missing objects and still move to hasi5a.
    w.select(11);
    w.call<Room5>("OnUseItem11");
    EXPECT_EQ(w.sceneName(), "hasi5a");
}

// --- the bridge ------------------------------------------------------------

// Steps the clock in small frames until `seconds` after `from`.
void runTo(AreaWorld& w, double from, double seconds) {
    while (w.world->now() < from + seconds) w.world->step(0.01);
}

TEST(Room5_hasi, PiecesAppearEveryPointSevenSecondsThenTheMoveFollows) {
    AreaWorld w;
    w.show("hasi3");
    // Taken once the game scene is up, so the times below count from the end of its first frame.
    const double t0 = w.world->now();
    const char* pieces[] = {"hasi2", "hasi3", "hasi4", "hasi5"};
    for (const char* piece : pieces) EXPECT_EQ(w.look(piece), "hidden");
    EXPECT_EQ(w.look("hasi1"), "shown");

    // The steps fall at 0.7, 1.4, 2.1 and 2.8 s; each is checked 0.03 s before and after. Pieces
    // shown earlier must stay, and the sounds add up to one 24 for each piece.
    for (int step = 1; step <= 4; ++step) {
        runTo(w, t0, 0.7 * step - 0.03);
        EXPECT_EQ(w.look(pieces[step - 1]), "hidden") << "piece " << step + 1 << " too early";
        runTo(w, t0, 0.7 * step + 0.03);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.look(pieces[i]), i < step ? "shown" : "hidden") << step;
        EXPECT_EQ(w.sounds(), std::vector<int>(size_t(step), 24));
    }
    // The move comes one more interval after the last piece, at 5 * 0.7 = 3.5 s.
    runTo(w, t0, 3.47);
    EXPECT_EQ(w.sceneName(), "hasi3");
    runTo(w, t0, 3.53);
    EXPECT_EQ(w.sceneName(), "hasi4");
    EXPECT_EQ(w.state().presentScene, "hasi4");
}

TEST(Room5_hasi, LeavingTheSceneDropsThePendingSteps) {
    AreaWorld w;
    w.show("hasi3");
    const double t0 = w.world->now();
    // At 1.0 s the first piece has appeared and the next is due at 1.4 s, so the scene is left
    // with steps pending. Running on to 6 s passes the time at which the move to hasi4 would have
    // come.
    runTo(w, t0, 1.0);
    w.show("ban1");
    runTo(w, t0, 6.0);
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.sceneName(), "ban1");
}

}  // namespace
