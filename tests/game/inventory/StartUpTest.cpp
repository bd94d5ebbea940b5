// The main game scene's start: the inventory bar loads or resets the game
// before the stage's first placement saves it.
#include <gtest/gtest.h>

#include "game/navigation/Move.h"
#include "tests/game/inventory/InventoryWorld.h"

using testing_support::InventoryWorld;

namespace {

std::vector<std::string> stageScenes(InventoryWorld& gw) {
    std::vector<std::string> names;
    for (auto& child : gw->find("stage")->children()) names.push_back(child->name());
    return names;
}

// Music clips started since the audio record was last cleared.
std::vector<std::string> musicStarted(const InventoryWorld& gw) {
    std::vector<std::string> clips;
    for (auto& e : gw.audio.events)
        if (e.kind == engine::AudioEvent::Play) clips.push_back(e.clip);
    return clips;
}

TEST(ItemStartUp, NewGameShowsAndSavesRoom1WithEmptyBar) {
    InventoryWorld gw;
    gw.start("en");
    gw.state().presentScene = "naka1";
    gw.state().po3 = true;
    gw.audio.clear();
    gw.openMain();
    EXPECT_EQ(stageScenes(gw), std::vector<std::string>{"room1"});
    EXPECT_EQ(gw.prefs.getString("presentScene"), "room1");
    EXPECT_EQ(gw.prefs.getInt("po3", -1), 0);
    EXPECT_EQ(gw.state().positions, std::vector<int>(10, -1));
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(gw.slotShown(i)) << i;
    EXPECT_EQ(musicStarted(gw), std::vector<std::string>{"bgm1"});
}

TEST(ItemStartUp, ContinueRestoresSavedGameBeforeFirstPlacement) {
    InventoryWorld gw;
    gw.startMain("en");
    gw.carry({6, 7});
    gw.bar().OnUse(6);
    gw.bar().OnChangeIconImage(7, "icon7a");
    gw->find("Move")->getComponent<Move>()->OnMove("naka1");
    gw.state().ta10 = true;
    gw.state().OnSave();

    // The game in memory drifts from the saved one before the Continue.
    gw.bar().Format();
    gw.audio.clear();
    gw.openMain(true);

    EXPECT_EQ(stageScenes(gw), std::vector<std::string>{"naka1"});
    EXPECT_EQ(gw.prefs.getString("presentScene"), "naka1");
    EXPECT_FALSE(gw.state().load);
    EXPECT_EQ(gw.state().status[6], "used");
    EXPECT_EQ(gw.state().status[7], "got");
    EXPECT_EQ(gw.state().positions, (std::vector<int>{-1, 7, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(gw.slotShown(0));
    EXPECT_TRUE(gw.slotShown(1));
    // Alternative icons are not part of the saved game.
    EXPECT_EQ(gw.icon(1), "icons/icon7");
    EXPECT_EQ(musicStarted(gw), std::vector<std::string>{"bgm2"});
}

TEST(ItemStartUp, WithoutGameStateBarStaysIdle) {
    InventoryWorld gw;
    gw.make();
    gw->loadScene("main");
    gw->step(1.0 / 60.0);
    gw.bar().OnGet(5);
    gw.bar().OnUse(5);
    EXPECT_TRUE(gw.log.contains("Item: no game state (Global) is loaded; the inventory bar stays empty"));
    EXPECT_EQ(gw.prefs.saveCount(), 0);
}

}  // namespace
