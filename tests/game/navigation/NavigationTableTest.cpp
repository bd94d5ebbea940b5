// The scene list and the plain commands read from a pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "game/navigation/NavigationTable.h"

namespace {

// Builds a pack in memory with one minimal template per scene name and, unless table is null, a
// navigation.json holding that text. The tests pass it to NavigationTable::read, which either
// fills the table's regions and commands or returns false with a message in error. No fixture
// files are involved, so a result depends only on the names and text given here and on the
// commands built into the game.
engine::ResourceIndex packOf(const std::vector<std::string>& scenes, const char* table) {
    engine::ResourceIndex pack;
    for (const std::string& scene : scenes) pack.add("gameScenes/" + scene + ".json", R"({"name": ")" + scene + "\"}");
    if (table) pack.add("navigation.json", table);
    return pack;
}

// The world is the pack's game scenes and the scenes the commands move to
// (room3, hasi5, ... of the commands with conditions).
TEST(NavigationTable, RegionsComeFromTheNamePrefixInTheTablesOrderThenAlphabetically) {
    // The scenes are given out of order, and attic and cellar are left out of "regions", so both
    // ordering rules have work to do.
    engine::ResourceIndex pack = packOf({"room10", "room2", "room2_b", "attic1", "cellar3", "room1"},
                                        R"({"regions": ["room"], "plainCommands": ["GotoCellar3"]})");
    NavigationTable table;
    std::string error;
    ASSERT_TRUE(NavigationTable::read(pack, table, error)) << error;
    std::vector<std::string> prefixes;
    for (const SceneRegion& region : table.regions()) prefixes.push_back(region.prefix);
    EXPECT_EQ(prefixes, (std::vector<std::string>{"room", "aco", "attic", "ban", "cellar", "cube", "dave",
                                                  "hasi", "kawa", "koya", "naka", "niwa", "tou"}));
    // Numbers compare by value: room10 comes after room3, where plain text order would put it
    // right behind room1. room3 is not in the pack and comes from a command with conditions.
    EXPECT_EQ(table.regions()[0].scenes, (std::vector<std::string>{"room1", "room2", "room2_b", "room3", "room10"}));
    EXPECT_EQ(table.regions()[2].scenes, std::vector<std::string>{"attic1"});
    // The target is derived from the command's name: drop Goto and lower the first letter, so
    // GotoCellar3 gives cellar3.
    EXPECT_EQ(table.targets("GotoCellar3"), std::vector<std::string>{"cellar3"});
    ASSERT_TRUE(table.find("GotoCellar3"));
    EXPECT_TRUE(table.find("GotoHasi5"));
    // A scene in the pack gets a region but no command unless the table lists one.
    EXPECT_FALSE(table.find("GotoAttic1"));
}

TEST(NavigationTable, AMissingOrMalformedTableIsRefusedWithWhatIsWrong) {
    struct Case {
        // Null leaves navigation.json out of the pack altogether.
        const char* table;
        const char* error;
    } cases[] = {
        {nullptr, "the content has no navigation.json (the table of plain navigation commands)"},
        {"[1, 2]", "navigation.json: not a JSON object"},
        {"{\"plainCommands\": [], \"extra\": 1}", "navigation.json: unknown key \"extra\""},
        {"{}", "navigation.json: \"plainCommands\" must be a list of names"},
        {"{\"plainCommands\": [3]}", "navigation.json: \"plainCommands\" must be a list of names"},
        {"{\"plainCommands\": [], \"regions\": \"room\"}", "navigation.json: \"regions\" must be a list of names"},
        {"{\"plainCommands\": [\"Gotoroom1\"]}", "navigation.json: \"Gotoroom1\" is not Goto followed by a game scene's name"},
        {"{\"plainCommands\": [\"GotoRoom 1\"]}", "navigation.json: \"GotoRoom 1\" is not Goto followed by a game scene's name"},
        {"{\"plainCommands\": [\"GotoRoom1\", \"GotoRoom1\"]}", "navigation.json: GotoRoom1 is listed twice"},
        {"{\"plainCommands\": [\"GotoHasi5\"]}",
         "navigation.json: GotoHasi5 has conditions of its own and cannot be a plain command"},
    };
    // The pack always holds room1, so "Gotoroom1" fails for its small letter and not for a missing
    // scene, and the repeated GotoRoom1 fails only as a duplicate.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table ? c.table : "(none)");
        NavigationTable table;
        std::string error;
        EXPECT_FALSE(NavigationTable::read(packOf({"room1"}, c.table), table, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
