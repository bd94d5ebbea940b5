// The game's scene-local memory counts in a state only where it is read: the
// scene to go back to on the upper shelf of the built-in game, whose back
// button follows it (and everywhere once a way into that scene leaves it as
// it was), and the four-button panel's flags in the panel's scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "authoring/CliSession.h"
#include "authoring/ExploreState.h"
#include "authoring/SceneMemory.h"
#include "game/state/Global.h"

namespace {

namespace fs = std::filesystem;

authoring::SessionOptions packAt(const std::string& dir) {
    authoring::SessionOptions o;
    o.contentDir = dir;
    o.language = "en";
    return o;
}

TEST(SceneMemory, CountsOnlyInTheScenesThatReadIt) {
    authoring::Session session;
    std::string error;
    ASSERT_TRUE(session.open(packAt(ESCAPE_CONTENT), error)) << error;
    const authoring::SceneMemory memory = authoring::sceneMemory(session.templates(), session.navigation());
    ASSERT_TRUE(memory.returnScene.has_value());
    EXPECT_EQ(*memory.returnScene, std::set<std::string>{"dave2_2"});
    EXPECT_EQ(memory.panelFlags, std::set<std::string>{"dave1_2"});

    ASSERT_TRUE(session.boot("main"));
    ASSERT_TRUE(Global::instance);
    Global& g = *Global::instance;
    auto fingerprintWith = [&](const std::string& scene, const std::string& returnScene, bool panelFlag) {
        g.presentScene = scene;
        g.modori = returnScene;
        g.g2 = panelFlag;
        return authoring::stateFingerprint(session);
    };
    authoring::countSceneMemoryIn(memory);
    EXPECT_EQ(fingerprintWith("dave3", "dave3", false), fingerprintWith("dave3", "dave2_1", true));
    EXPECT_NE(fingerprintWith("dave2_2", "dave3", false), fingerprintWith("dave2_2", "dave2_1", false));
    EXPECT_NE(fingerprintWith("dave1_2", "", false), fingerprintWith("dave1_2", "", true));
    authoring::countSceneMemoryIn(std::nullopt);
    EXPECT_NE(fingerprintWith("dave3", "dave3", false), fingerprintWith("dave3", "dave2_1", false));
    EXPECT_NE(fingerprintWith("dave3", "", false), fingerprintWith("dave3", "", true));
}

TEST(SceneMemory, AWayInThatDoesNotSetTheSceneToGoBackToMakesItCountEverywhere) {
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
    EXPECT_FALSE(authoring::sceneMemory(session.templates(), session.navigation()).returnScene.has_value());
    fs::remove_all(dir);
}

}  // namespace
