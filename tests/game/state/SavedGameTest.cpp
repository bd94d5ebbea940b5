// The saved game: the 83 keys in order, each flag under its own key, the
// save before any game has started, and damaged stores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/shell/AudioManager.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

using engine::PrefValue;
using testing_support::GameWorld;

namespace {

// The saved flags and their keys, written out here rather than taken from
// the game's table, so that a flag stored under a wrong key shows up.
const std::vector<std::pair<const char*, bool Global::*>> kSavedFlags = {
    {"ta1", &Global::ta1},     {"ta2", &Global::ta2},   {"ta3", &Global::ta3},   {"ta4", &Global::ta4},
    {"ta5", &Global::ta5},     {"ta6", &Global::ta6},   {"ta7", &Global::ta7},   {"ta8", &Global::ta8},
    {"ta9", &Global::ta9},     {"ta10", &Global::ta10}, {"po1", &Global::po1},   {"po2", &Global::po2},
    {"po3", &Global::po3},     {"po4", &Global::po4},   {"po5", &Global::po5},   {"po6", &Global::po6},
    {"po7", &Global::po7},     {"po8", &Global::po8},   {"po9", &Global::po9},   {"po10", &Global::po10},
    {"po11", &Global::po11},   {"po12", &Global::po12}, {"hi1", &Global::hi1},   {"hi2", &Global::hi2},
    {"hi2a", &Global::hi2a},   {"hi3", &Global::hi3},   {"hi4", &Global::hi4},   {"hi5", &Global::hi5},
    {"hi6", &Global::hi6},     {"hi7", &Global::hi7},   {"hi8", &Global::hi8},   {"hi9", &Global::hi9},
    {"hi10", &Global::hi10},   {"hi11", &Global::hi11}, {"hi12", &Global::hi12}, {"s1", &Global::s1},
    {"s2", &Global::s2},       {"s3", &Global::s3},     {"pass1ok", &Global::pass1ok},
    {"pass2ok", &Global::pass2ok},
};

// Runs OnSave and OnLoad against the store in gw.prefs, which a test can fill by hand before a
// load or read back after a save. SetUp starts an English game and gives it ten empty slots;
// without them OnSave would write only the language and sound settings. FormatGlobal is called
// between saving and loading, so that a restored value can only have come from the store.
struct SavedGame : ::testing::Test {
    GameWorld gw;
    Global& g() { return *Global::instance; }
    void SetUp() override {
        gw.start("en");
        g().positions.assign(10, -1);  // as the inventory bar does
    }
    PrefValue stored(const std::string& key) {
        for (auto& [k, v] : gw.prefs.entries())
            if (k == key) return v;
        ADD_FAILURE() << "no key " << key;
        return 0;
    }
};

}  // namespace

TEST_F(SavedGame, AMidGameSaveWritesThe83KeysInOrder) {
    g().status[0] = "used";
    g().status[7] = "got";
    // A slot holds an item number or -1 for empty. Items 7 and 12 are in the bar and have the
    // status got; item 0 is used and so in no slot.
    g().positions = {7, -1, 12, -1, -1, -1, -1, -1, -1, -1};
    g().status[12] = "got";
    g().presentScene = "naka2_3";
    g().jpn = true;
    AudioManager::instance->se = false;
    // One flag from each of four name groups, so that a shift within the order of the flags shows
    // up.
    g().ta10 = g().po2 = g().hi2a = g().s3 = true;
    g().g1 = true;  // never stored
    g().modori = "dave3";
    g().pass1 = {1, 2, 3, 4};
    g().pass2 = {5, 6, 7, 8, 9};

    g().OnSave();

    // The expected store is built in writing order. Each value is made an int or a std::string on
    // purpose, because two PrefValues are equal only if their kinds match too.
    std::vector<std::pair<std::string, PrefValue>> expected;
    for (int i = 0; i < 20; ++i)
        expected.emplace_back("status" + std::to_string(i), std::string(i == 0 ? "used" : i == 7 || i == 12 ? "got" : ""));
    for (int i = 0; i < 10; ++i) expected.emplace_back("positions" + std::to_string(i), i == 0 ? 7 : i == 2 ? 12 : -1);
    expected.emplace_back("presentScene", std::string("naka2_3"));
    expected.emplace_back("jpn", 1);
    expected.emplace_back("se", 0);
    expected.emplace_back("bgm", 1);
    for (auto& [key, member] : kSavedFlags) {
        // The key is a plain char pointer; without std::string the comparison would be of
        // addresses, not of text.
        bool on = std::string(key) == "ta10" || std::string(key) == "po2" || std::string(key) == "hi2a" ||
                  std::string(key) == "s3";
        expected.emplace_back(key, on ? 1 : 0);
    }
    // The index follows the name directly, so the first digit of pass1 is stored as pass10 and the
    // last as pass13.
    for (int i = 0; i < 4; ++i) expected.emplace_back("pass1" + std::to_string(i), i + 1);
    for (int i = 0; i < 5; ++i) expected.emplace_back("pass2" + std::to_string(i), i + 5);

    // 20 statuses, 10 slots, the scene, 3 settings, 40 flags and 4 + 5 digits make 83.
    ASSERT_EQ(expected.size(), 83u);
    // Compares the whole store, so a key too many, such as one for g1 or modori, fails as surely
    // as a wrong value or order.
    EXPECT_EQ(gw.prefs.entries(), expected);
    EXPECT_EQ(gw.prefs.saveCount(), 1);
}

TEST_F(SavedGame, EachFlagIsSavedAndLoadedUnderItsOwnKey) {
    for (auto& [key, member] : kSavedFlags) {
        // Switches off the flag of the round before, so that exactly one is on in each save.
        g().FormatGlobal();
        g().*member = true;
        g().OnSave();
        // Both pointers come from the same table, so they are equal only for the same row. Every
        // flag is checked in every round, which also catches one flag stored under two keys.
        for (auto& [other, unused] : kSavedFlags) EXPECT_EQ(gw.prefs.getInt(other), other == key) << key << " / " << other;

        // Without this reset the flag would still be on from before the save, and a load that did
        // nothing would pass.
        g().FormatGlobal();
        g().OnLoad();
        for (auto& [other, otherMember] : kSavedFlags) EXPECT_EQ(g().*otherMember, other == key) << key << " / " << other;
    }
}

TEST_F(SavedGame, ContinueRestoresTheLateHintFlagsAndTheFinishedGame) {
    g().hi10 = g().hi11 = g().hi12 = true;
    g().presentScene = "aco1";
    g().status.assign(20, "used");
    g().pass2 = {3, 1, 4, 1, 5};
    g().OnSave();

    // Emptied by hand because FormatGlobal leaves the status as it is.
    g().status.assign(20, "");
    g().FormatGlobal();
    g().modori = "dave3";
    g().g2 = true;
    // Stands for a pressed Continue; OnLoad has to clear it when it is done.
    g().load = true;
    g().OnLoad();

    EXPECT_TRUE(g().hi10 && g().hi11 && g().hi12);
    EXPECT_FALSE(g().hi9);
    EXPECT_EQ(g().presentScene, "aco1");
    EXPECT_EQ(g().status, std::vector<std::string>(20, "used"));
    EXPECT_EQ(g().pass2, (std::vector<int>{3, 1, 4, 1, 5}));
    EXPECT_FALSE(g().load);
    EXPECT_EQ(g().modori, "dave3");  // not part of the saved game
    EXPECT_TRUE(g().g2);
}

TEST_F(SavedGame, MissingKeysLoadAsEmptyAndZero) {
    g().presentScene = "tou4";
    g().jpn = true;
    g().po1 = true;
    // Nothing has been saved in this test, so every key is missing. The load must overwrite the
    // values set above and not keep them.
    g().OnLoad();
    EXPECT_EQ(g().presentScene, "");
    EXPECT_FALSE(g().jpn);
    EXPECT_FALSE(g().po1);
    EXPECT_EQ(g().status, std::vector<std::string>(20, ""));
    // The missing slot keys all read as item 0; it can sit in one slot only.
    EXPECT_EQ(g().positions, (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(SavedGame, ASaveBeforeAnyGameStartedKeepsTheSavedGame) {
    // Undoes what SetUp did, which puts OnSave into the case where only the settings are written.
    g().positions.clear();  // no inventory bar yet in this run
    gw.prefs.setString("status4", "used");
    gw.prefs.setInt("positions0", 11);
    gw.prefs.setString("presentScene", "ban5");
    gw.prefs.setInt("po4", 1);
    gw.prefs.setInt("pass10", 7);
    AudioManager::instance->se = false;

    g().OnSave();

    EXPECT_EQ(gw.prefs.getString("status4"), "used");
    EXPECT_EQ(gw.prefs.getInt("positions0"), 11);
    EXPECT_EQ(gw.prefs.getString("presentScene"), "ban5");
    EXPECT_EQ(gw.prefs.getInt("po4"), 1);
    EXPECT_EQ(gw.prefs.getInt("pass10"), 7);
    // The three settings are still written: effects off as set above, music on, and 0 for the
    // English start.
    EXPECT_EQ(gw.prefs.getInt("se"), 0);
    EXPECT_EQ(gw.prefs.getInt("bgm"), 1);
    EXPECT_EQ(gw.prefs.getInt("jpn"), 0);
    // A key that was missing stays missing; the save adds no blank entries for the game it
    // skipped.
    EXPECT_FALSE(gw.prefs.hasKey("status0"));
    EXPECT_EQ(gw.prefs.saveCount(), 1);
}

TEST_F(SavedGame, ADamagedStoreLoadsWithoutIndexingOutsideAnArray) {
    struct Stored {
        const char* key;
        PrefValue value;
    };
    const std::vector<Stored> damage = {
        {"positions0", 5},      {"positions1", 5},       // the same item twice
        {"positions2", 42},     {"positions3", -7},      // no item numbers
        {"positions4", std::string("x")},                // wrong kind: reads as item 0
        {"positions5", 19},     {"positions6", -1},
        {"status3", std::string("lost")},                // kept as stored
        {"status4", 9},                                  // wrong kind: ""
        {"presentScene", 17},   {"jpn", 5},              {"po4", std::string("yes")}, {"po5", -3},
        {"pass10", 12},         {"pass13", -1},          {"pass21", 7},
    };
    for (const Stored& s : damage) {
        // Each value goes in through the setter of its own kind, so that a wrong kind really
        // reaches the store.
        if (auto* text = std::get_if<std::string>(&s.value))
            gw.prefs.setString(s.key, *text);
        else
            gw.prefs.setInt(s.key, std::get<int>(s.value));
    }

    g().OnLoad();

    // Slot by slot: 5 is kept and its repeat dropped, 42 and -7 are no items, and the text reads
    // as 0, which is a valid item. 19 is the highest valid number and -1 is an empty slot. The
    // last three keys are missing and read as 0, but slot 4 already holds item 0, so they load
    // empty.
    EXPECT_EQ(g().positions, (std::vector<int>{5, -1, -1, -1, 0, 19, -1, -1, -1, -1}));
    EXPECT_EQ(g().status[3], "lost");
    EXPECT_EQ(g().status[4], "");
    EXPECT_EQ(g().presentScene, "");
    // Any number but zero counts as true, so 5 and -3 switch their flags on; text under a flag's
    // key reads as 0 and leaves it off.
    EXPECT_TRUE(g().jpn);
    EXPECT_FALSE(g().po4);
    EXPECT_TRUE(g().po5);
    // 12 and -1 are not digits and become 0 on their own wheel only; the 7 stored as pass21 lands
    // on the second wheel of pass2.
    EXPECT_EQ(g().pass1, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(g().pass2, (std::vector<int>{0, 7, 0, 0, 0}));
    // Each repair is logged with the key, the value found and what was loaded in its place; a
    // number out of range and a repeated item have different messages.
    EXPECT_TRUE(gw.log.contains("saved game: positions2 holds 42, not an item number; the slot is loaded empty"));
    EXPECT_TRUE(gw.log.contains("saved game: positions1 holds 5, an item already in an earlier slot; the slot is loaded empty"));
    EXPECT_TRUE(gw.log.contains("saved game: pass10 holds 12, not a digit; the wheel is loaded as 0"));
}
