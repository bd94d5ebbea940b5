// The content checks of `escape validate` on small packs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateCache.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUi.h"
#include "frontends/common/Reachability.h"
#include "authoring/Validate.h"
#include "game/GameTypes.h"
#include "tests/support/GameWorld.h"

namespace {

// Packs of a few JSON files are checked for the exits that scenes offer and for the problems that
// validation reports. The fixture registers the UI and game types and adds the navigation data
// before each test; the test then adds its scenes to the shared resources and asks for results.
// Exits are read from a parsed template together with the navigation data, while problems come
// from one validation of the whole pack. Files must be added before either question is asked.
class Validation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerUiTypes(types);
        registerGameTypes(types, testing_support::contentNavigation());
        resources.add("navigation.json", testing_support::contentNavigationJson());
    }
    // Parses the scene with a cache of its own and returns its exits as a set, so that tests need
    // not depend on their order. A scene that fails to load records a test failure with the first
    // error and yields an empty set.
    std::set<std::string> exitsOf(const std::string& scene) {
        engine::TemplateCache cache(types, resources);
        std::vector<std::string> errors;
        auto t = cache.get("gameScenes/" + scene, &errors);
        // EXPECT and not ASSERT, because gtest's fatal assertions can be used only in functions
        // that return void. The code after it must therefore cope with a null template.
        EXPECT_TRUE(t) << (errors.empty() ? "" : errors[0]);
        std::vector<std::string> exits = t ? frontend::sceneExits(*t, testing_support::contentNavigation()) : std::vector<std::string>{};
        // Turning the list into a set hides duplicates, so the sizes are compared first: a list of
        // three with one exit repeated would give 2 against 3.
        EXPECT_EQ(std::set<std::string>(exits.begin(), exits.end()).size(), exits.size()) << "an exit listed twice";
        return std::set<std::string>(exits.begin(), exits.end());
    }
    // Compares whole messages, not parts of them, so a change in the wording of a problem fails
    // the tests that use it.
    bool hasProblem(const std::vector<std::string>& problems, const std::string& text) {
        return std::find(problems.begin(), problems.end(), text) != problems.end();
    }
    engine::TypeRegistry types;
    engine::ResourceIndex resources;
};

// The house binding names naka2_3 and the path binding passes koya2 as its argument. The exits
// naka2_2 and naka1 are written nowhere in this template, so they have to come from what is known
// about its components and their operations.
TEST_F(Validation, ExitsFollowCommandsAreaScriptsMovesAndTimedEvents) {
    resources.add("gameScenes/room1.json", R"({"name": "room1",
        "components": [{"type": "Room1"}, {"type": "MoveMethod"}], "children": [
        {"name": "house", "components": [{"type": "Button", "onTap": "MoveMethod.GotoNaka2_3"}]},
        {"name": "hut", "components": [{"type": "Button", "onTap": "Room1.OnUseItem4"}]},
        {"name": "path", "components": [{"type": "Button", "onTap": {"call": "Move.OnMove", "arg": "koya2", "target": "#Move"}}]}]})");
    // mon3 and room3 have the same two components and differ just in name, yet the first leads to
    // room3 and the second nowhere. The exits of a scene thus depend on its name as well as on its
    // components.
    resources.add("gameScenes/mon3.json", R"({"name": "mon3", "components": [{"type": "Jump"}, {"type": "MoveMethod"}]})");
    resources.add("gameScenes/room3.json", R"({"name": "room3", "components": [{"type": "Jump"}, {"type": "MoveMethod"}]})");
    EXPECT_EQ(exitsOf("room1"), (std::set<std::string>{"naka2_2", "naka2_3", "naka1", "koya2"}));
    EXPECT_EQ(exitsOf("mon3"), std::set<std::string>{"room3"});
    EXPECT_EQ(exitsOf("room3"), std::set<std::string>{});
}

// Each file carries a different fault, and all the problems must come out of one call: a broken
// file may not stop the checks on the others. The title scene and Item19 are reported because they
// were not added.
TEST_F(Validation, NamesBrokenMissingUnreachableAndDanglingContent) {
    resources.add("gameScenes/room1.json", R"({"name": "room1", "components": [{"type": "MoveMethod"}],
        "children": [{"name": "door", "components": [{"type": "Button", "onTap": "MoveMethod.GotoNaka1"}]}]})");
    resources.add("gameScenes/naka1.json", R"({"name": "naka1", "children": [{"name": "note",
        "components": [{"type": "Button", "onTap": {"call": "Message.OnClose", "target": "#Nobody"}}]}]})");
    // Sound in itself, but no scene here leads to it. The door in room1 goes to naka1, and naka1
    // has just a note.
    resources.add("gameScenes/mon3.json", R"({"name": "mon3"})");
    resources.add("gameScenes/koya2.json", R"({"name": "koya2", "rect": [0, 0]})");
    resources.add("icons/icon0.json", R"({"colour": "#ffffff"})");
    auto problems = authoring::validateContent(resources, types);
    EXPECT_TRUE(hasProblem(problems, "gameScenes/koya2.json: koya2: rect: expected [x, y, width, height]"));
    EXPECT_TRUE(hasProblem(problems, "icons/icon0.json: colour: unknown key"));
    EXPECT_TRUE(hasProblem(problems, "scenes/title.json: missing (the game asks for scenes/title)"));
    EXPECT_TRUE(hasProblem(problems, "about/Item19.json: missing (the game asks for about/Item19)"));
    EXPECT_TRUE(hasProblem(problems, "gameScenes/naka1.json: naka1/note: Button.onTap: no object named \"Nobody\" "
                                     "in any top-level scene"));
    EXPECT_TRUE(hasProblem(problems, "gameScenes/mon3.json: cannot be reached from room1 by any binding, "
                                     "navigation command or timed event"));
    // The other half of the check: naka1 is reached through the door in room1, and room1 is where
    // the search starts and is in the pack, so neither may be reported. Parts of messages are
    // searched for, so that the rest of the wording does not matter.
    for (auto& p : problems) {
        EXPECT_EQ(p.find("gameScenes/naka1.json: cannot be reached"), std::string::npos);
        EXPECT_EQ(p.find("gameScenes/room1.json: missing"), std::string::npos);
    }
}

}  // namespace
