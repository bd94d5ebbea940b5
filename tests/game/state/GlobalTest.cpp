// Global: creation, the single live instance and the new-game reset.
#include <gtest/gtest.h>

#include "game/state/Global.h"
#include "game/state/ProgressFlags.h"
#include "tests/support/GameWorld.h"

using testing_support::GameWorld;

// Checks the record behind Global::instance through whole worlds: start() creates it, and it has
// to outlive scene loads and further copies. The system language and any stored preferences must
// be set before start(), since they are read at creation. Each test, and each round of a loop,
// builds its own world, so no record is carried from one case to the next.
TEST(Global, LanguageComesFromTheSystemAtCreation) {
    for (auto [language, japanese] : {std::pair{"ja", true}, {"en", false}, {"fr", false}, {"", false}}) {
        GameWorld gw;
        gw.start(language);
        EXPECT_EQ(Global::instance->jpn, japanese) << language;
        EXPECT_EQ(Global::text("はい", "Yes"), japanese ? "はい" : "Yes");
    }
}

TEST(Global, TheLanguageOfTheSavedGameWinsOverTheSystems) {
    for (auto [saved, japanese] : {std::pair{0, false}, {1, true}}) {
        GameWorld gw;
        gw.prefs.setInt("jpn", saved);
        // The system language is the opposite of the stored one: 0 is paired with ja and must give
        // English, 1 with en and must give Japanese.
        gw.start(japanese ? "en" : "ja");
        EXPECT_EQ(Global::instance->jpn, japanese) << saved;
    }
}

TEST(Global, CreationGivesAFreshRecord) {
    GameWorld gw;
    gw.start();
    Global& g = *Global::instance;
    EXPECT_EQ(g.totalItems, 20);
    EXPECT_EQ(g.presentScene, "room1");
    EXPECT_FALSE(g.load);
    EXPECT_EQ(g.status.size(), 20u);
    // Empty until the inventory bar sets up the slots; OnSave takes an empty list to mean that no
    // game has started.
    EXPECT_TRUE(g.positions.empty());
    EXPECT_EQ(g.pass1, std::vector<int>(4, 0));
    EXPECT_EQ(g.pass2, std::vector<int>(5, 0));
    EXPECT_EQ(progressFlags().size(), 44u);
}

TEST(Global, ALaterCopyRemovesItsOwnObjectAndLeavesTheLiveOneAlone) {
    GameWorld gw;
    engine::World& w = gw.start("ja");
    Global* first = Global::instance.get();
    first->presentScene = "tou5";
    first->po4 = true;
    first->jpn = false;

    gw.platform.setSystemLanguage("en");
    // Brings in a second Global next to the live one; the frame after it lets the copy start and
    // remove itself.
    w.instantiate("scenes/core", w.sceneRoot());
    w.step(1.0 / 60.0);

    ASSERT_EQ(Global::instance.get(), first);
    EXPECT_EQ(first->presentScene, "tou5");
    EXPECT_TRUE(first->po4);
    EXPECT_FALSE(first->jpn);
    int globals = 0;
    // The instance pointer alone would not show a copy left in the scene, so the objects are
    // counted, each adding 0 or 1.
    w.forEachActive([&](engine::SceneObject& o) { globals += bool(o.getComponent<Global>()); });
    EXPECT_EQ(globals, 1);
}

TEST(Global, SurvivesTopLevelSceneLoads) {
    GameWorld gw;
    gw.add("scenes/title.json", R"({"name":"title"})");
    engine::World& w = gw.start();
    Global* first = Global::instance.get();
    w.loadScene("title");
    w.step(1.0 / 60.0);
    EXPECT_EQ(Global::instance.get(), first);
}

TEST(Global, ANewGameAfterAFinishedOneLocksEverythingAgainButKeepsTheLanguage) {
    GameWorld gw;
    gw.start("en");
    Global& g = *Global::instance;
    // Goes through the table's member pointers, so a flag added to the table is covered without a
    // change here.
    for (const ProgressFlag& flag : progressFlags()) g.*flag.member = true;
    g.presentScene = "aco1";
    g.pass1 = {1, 2, 3, 4};
    g.pass2 = {9, 8, 7, 6, 5};
    g.jpn = true;
    g.modori = "dave3";
    g.status[3] = "used";
    g.load = true;

    g.FormatGlobal();

    for (const ProgressFlag& flag : progressFlags()) EXPECT_FALSE(g.*flag.member) << flag.key;
    EXPECT_FALSE(g.hi12);
    EXPECT_EQ(g.presentScene, "room1");
    EXPECT_EQ(g.pass1, std::vector<int>(4, 0));
    EXPECT_EQ(g.pass2, std::vector<int>(5, 0));
    EXPECT_FALSE(g.load);
    // The reset leaves the language, modori and the item status alone; code that needs the status
    // empty must clear it itself.
    EXPECT_TRUE(g.jpn);
    EXPECT_EQ(g.modori, "dave3");
    EXPECT_EQ(g.status[3], "used");
}

TEST(Global, ItemStatusIsEmptyOutsideTheTable) {
    // Runs before this test has a world, so the lookup must cope with a null instance.
    EXPECT_EQ(Global::itemStatus(3), "");  // no live instance
    GameWorld gw;
    gw.start();
    // The table has 20 entries, so 19 is the last valid number; 20 and -1 fall just outside it.
    Global::instance->status[19] = "got";
    EXPECT_EQ(Global::itemStatus(19), "got");
    EXPECT_EQ(Global::itemStatus(20), "");
    EXPECT_EQ(Global::itemStatus(-1), "");
}
