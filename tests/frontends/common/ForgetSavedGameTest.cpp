// A session that keeps its saved game in memory starts over as a fresh
// install without reading its pack again; one with a save file keeps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "frontends/common/GameSession.h"
#include "frontends/common/SaveFile.h"

namespace {

TEST(ForgetSavedGame, AnInMemoryStoreStartsEmptyAndTheGameBootsAgain) {
    frontend::GameSession session;
    std::string error;
    ASSERT_TRUE(session.open({}, error)) << error;
    ASSERT_TRUE(session.boot("title"));
    session.prefs().setString("presentScene", "naka1");
    ASSERT_TRUE(session.forgetSavedGame());
    EXPECT_FALSE(session.prefs().hasKey("presentScene"));
    ASSERT_TRUE(session.boot("title"));
    EXPECT_EQ(session.world().sceneName(), "title");
}

TEST(ForgetSavedGame, ASaveFileIsLeftAsItIs) {
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("forget-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(path);
    frontend::GameSession session;
    frontend::SessionOptions options;
    options.storage = frontend::saveFileStorage(path.string());
    std::string error;
    ASSERT_TRUE(session.open(options, error)) << error;
    ASSERT_TRUE(session.boot("title"));
    session.prefs().setString("presentScene", "naka1");
    EXPECT_FALSE(session.forgetSavedGame());
    EXPECT_TRUE(session.prefs().hasKey("presentScene"));
    std::filesystem::remove(path);
}

}  // namespace
