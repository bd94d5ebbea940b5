// Move: placing game scenes on the stage, the missing-template case and the
// stage's start-up after the inventory bar's.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/navigation/Move.h"
#include "tests/game/navigation/NavigationWorld.h"

using testing_support::NavigationWorld;

namespace {

// Follows the requested name directly in the log, so a move to "nowhere" is reported as "nowhere"
// plus this text. The tests join the two parts themselves.
const char* const kMissing = " : ゲームシーンのプレハブが見つかりません";

}  // namespace

TEST(Move, ANewGameShowsRoom1AndSavesIt) {
    NavigationWorld nw;
    nw.startMain();
    ASSERT_NE(nw.shown(), nullptr);
    EXPECT_EQ(nw.shown()->name(), "room1");
    EXPECT_EQ(nw.prefs.getString("presentScene"), "room1");
    // A new game's first save writes the complete state, 83 keys, not just presentScene. The
    // damaged-save tests expect the same number.
    EXPECT_EQ(nw.prefs.entries().size(), 83u);
}

TEST(Move, OnMovePlacesTheTemplateUnderTheStageAndSaves) {
    NavigationWorld nw;
    nw.startMain();
    engine::SceneObject* before = nw.shown();
    nw.mover().OnMove("naka2_1");
    // OnMove only marks the old scene for destruction. This frame carries it out, and without it
    // the stage would still hold two children.
    nw.world->step(1.0 / 60.0);

    ASSERT_EQ(nw.stage().children().size(), 1u);
    engine::SceneObject& placed = *nw.stage().children()[0];
    EXPECT_NE(&placed, before);
    EXPECT_EQ(placed.sourceName(), "gameScenes/naka2_1");
    EXPECT_EQ(placed.position().x, 0);
    EXPECT_EQ(placed.position().y, 0);
    EXPECT_EQ(placed.scale().x, 1);
    EXPECT_EQ(placed.scale().y, 1);
    EXPECT_EQ(nw.state().presentScene, "naka2_1");
    EXPECT_EQ(nw.prefs.getString("presentScene"), "naka2_1");
}

TEST(Move, AMissingTemplateIsLoggedAndChangesNothing) {
    NavigationWorld nw;
    nw.startMain();
    engine::SceneObject* before = nw.shown();
    // Taken after the start-up save, so an equal count at the end shows that neither failed move
    // saved.
    int saves = nw.prefs.saveCount();

    nw.mover().OnMove("nowhere");
    nw.mover().OnMove("");
    nw.world->step(1.0 / 60.0);

    EXPECT_TRUE(nw.log.contains(std::string("nowhere") + kMissing));
    EXPECT_TRUE(nw.log.contains(kMissing));
    EXPECT_EQ(nw.shown(), before);
    EXPECT_EQ(nw.state().presentScene, "room1");
    EXPECT_EQ(nw.prefs.saveCount(), saves);
}

TEST(Move, ABrokenTemplateNamesItsProblemAndIsTreatedAsMissing) {
    NavigationWorld nw;
    nw.startMain();
    nw.mover().OnMove("broken");
    EXPECT_TRUE(nw.log.contains(std::string("broken") + kMissing));
    bool named = false;
    // Looks for the one word "speed", so the test does not depend on the rest of the message.
    for (auto& line : nw.log.lines()) named = named || line.text.find("speed") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(nw.shown()->name(), "room1");
}

TEST(Move, MovingToTheSceneShownBuildsAFreshInstance) {
    NavigationWorld nw;
    nw.startMain();
    // A Ref can still be asked whether its object is alive after the destruction, where a raw
    // pointer would dangle. The names cannot tell the instances apart, since both are "room1".
    engine::Ref<engine::SceneObject> before = nw.shown()->ref();
    nw.mover().OnMove("room1");
    EXPECT_TRUE(before->destroyPending());
    nw.world->step(1.0 / 60.0);
    EXPECT_FALSE(before.alive());
    ASSERT_NE(nw.shown(), nullptr);
    EXPECT_EQ(nw.shown()->name(), "room1");
}

TEST(Move, ContinueShowsTheSavedSceneAfterTheLoad) {
    NavigationWorld nw;
    nw.startMain();
    // Set before the move, so that the save made by OnMove carries it into the key status11.
    nw.state().status[11] = "used";
    nw.mover().OnMove("hasi4c");

    nw.openMain(true);  // back to the main game scene through Continue

    EXPECT_EQ(nw.shown()->name(), "hasi4c");
    EXPECT_EQ(nw.state().status[11], "used");
    EXPECT_EQ(nw.prefs.getString("presentScene"), "hasi4c");
    EXPECT_EQ(nw.prefs.getString("status11"), "used");
}

TEST(Move, AContinueIntoASceneWithoutTemplateStartsInRoom1) {
    NavigationWorld nw;
    nw.startMain();
    nw.state().status[2] = "got";
    nw.state().positions[0] = 2;
    // Written straight into the state, because OnMove refuses a name without a template and would
    // save nothing.
    nw.state().presentScene = "oldscene";
    nw.state().OnSave();

    nw.openMain(true);

    EXPECT_TRUE(nw.log.contains(std::string("oldscene") + kMissing));
    ASSERT_NE(nw.shown(), nullptr);
    EXPECT_EQ(nw.shown()->name(), "room1");
    EXPECT_EQ(nw.state().presentScene, "room1");
    EXPECT_EQ(nw.state().positions[0], 2);  // the rest of the game is kept
    // The fallback is saved too, so "oldscene" is gone from the saved game.
    EXPECT_EQ(nw.prefs.getString("presentScene"), "room1");
}
