// The scene to go back to counts in a state only where it is read: the upper
// shelf of the built-in game, whose back button follows it, and nowhere once
// a way into that scene leaves it as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "authoring/CliSession.h"
#include "authoring/ExploreState.h"
#include "authoring/ReturnScene.h"
#include "game/state/Global.h"

namespace {

namespace fs = std::filesystem;

authoring::SessionOptions packAt(const std::string& dir) {
    authoring::SessionOptions o;
    o.contentDir = dir;
    o.language = "en";
    return o;
}

TEST(ReturnScene, CountsOnlyInTheSceneThatReadsIt) {
    authoring::Session session;
    std::string error;
    ASSERT_TRUE(session.open(packAt(ESCAPE_CONTENT), error)) << error;
    const auto readers = authoring::scenesReadingReturnScene(session.templates(), session.navigation());
    ASSERT_TRUE(readers.has_value());
    EXPECT_EQ(*readers, std::set<std::string>{"dave2_2"});

    ASSERT_TRUE(session.boot("main"));
    ASSERT_TRUE(Global::instance);
    Global& g = *Global::instance;
    auto fingerprintWith = [&](const std::string& scene, const std::string& returnScene) {
        g.presentScene = scene;
        g.modori = returnScene;
        return authoring::stateFingerprint(session);
    };
    authoring::countReturnSceneIn(readers);
    EXPECT_EQ(fingerprintWith("dave3", "dave3"), fingerprintWith("dave3", "dave2_1"));
    EXPECT_NE(fingerprintWith("dave2_2", "dave3"), fingerprintWith("dave2_2", "dave2_1"));
    authoring::countReturnSceneIn(std::nullopt);
    EXPECT_NE(fingerprintWith("dave3", "dave3"), fingerprintWith("dave3", "dave2_1"));
}

TEST(ReturnScene, AWayInThatDoesNotSetItMakesItCountEverywhere) {
    const fs::path dir = fs::path(testing::TempDir()) / ("return-scene-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(ESCAPE_CONTENT, dir, fs::copy_options::recursive);
    // The safe's way up to the shelf, as a plain move that leaves the scene
    // to go back to as it was.
    const fs::path safe = dir / "gameScenes" / "dave3.json";
    std::stringstream text;
    text << std::ifstream(safe).rdbuf();
    std::string json = text.str();
    const std::string from = "MoveMethod.GotoUeitem1", to = "MoveMethod.GotoDave2_2";
    ASSERT_NE(json.find(from), std::string::npos);
    json.replace(json.find(from), from.size(), to);
    std::ofstream(safe) << json;

    authoring::Session session;
    std::string error;
    ASSERT_TRUE(session.open(packAt(dir.string()), error)) << error;
    EXPECT_FALSE(authoring::scenesReadingReturnScene(session.templates(), session.navigation()).has_value());
    fs::remove_all(dir);
}

}  // namespace
