// Debug commands and saved-game expectations on a session of the fixture pack.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/runtime/World.h"
#include "frontends/cli/Commands.h"
#include "frontends/cli/Session.h"

namespace {

class DebugCommands : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a session that
    // didn't open. Booting straight into "room" skips the splash scene.
    void SetUp() override {
        cli::SessionOptions options;
        options.contentDir = std::string(ESCAPE_FIXTURES) + "/cli";
        options.language = "en";
        std::string error;
        ASSERT_TRUE(session.open(options, error)) << error;
        ASSERT_TRUE(session.boot("room"));
    }
    // The command's output, or its failure prefixed by "failed: ".
    std::string run(const std::string& line) {
        // Success and failure come back as one string, so a single comparison checks both. Output
        // written before a failure is dropped.
        std::ostringstream out;
        std::string failure;
        if (!cli::runCommand(session, cli::splitCommand(line), out, failure)) return "failed: " + failure;
        return out.str();
    }
    cli::Session session;
};

TEST_F(DebugCommands, DumpListsTheStoreInItsOrderAndSurvivesARestart) {
    session.prefs().setString("presentScene", "naka1");
    session.prefs().setInt("se", 1);
    session.prefs().setString("status0", "");
    EXPECT_EQ(run("dump"), "presentScene=naka1\nse=1\nstatus0=\n");
    EXPECT_EQ(run("expect saved se 1"), "");
    // The quotes stand for an empty value, which couldn't otherwise be written as a word. An empty
    // value still counts as saved, unlike the missing key below, which is reported as such and not
    // as 0.
    EXPECT_EQ(run("expect saved status0 \"\""), "");
    EXPECT_EQ(run("expect saved se 0"), "failed: expected saved se = 0, got 1");
    EXPECT_EQ(run("expect saved hi1 0"), "failed: expected saved hi1 = 0, got no such key");

    // The session was booted into "room", so arriving at "splash" shows that the world really
    // began again, while the store kept its values and their order.
    EXPECT_EQ(run("restart"), "");
    EXPECT_EQ(session.world().sceneName(), "splash");
    EXPECT_EQ(run("dump"), "presentScene=naka1\nse=1\nstatus0=\n");
}

// The refusals cover, in turn, a surplus argument, an unknown operation, an unknown object and an
// object without the component. The curtain is then still visible, so none of them had an effect.
// Only the correct call hides it, which frees the door for the tap.
TEST_F(DebugCommands, CallTakesTheArgumentItsOperationDeclares) {
    EXPECT_EQ(run("call curtain Message.OnClose 3"), "failed: expected no argument, got \"3\"");
    EXPECT_EQ(run("call curtain Message.Open"), "failed: expected a registered Type.Operation, got \"Message.Open\"");
    EXPECT_EQ(run("call nobody Message.OnClose"), "failed: expected an object named nobody, got none");
    EXPECT_EQ(run("call door Message.OnClose"), "failed: expected a Message on door, got none");
    EXPECT_EQ(run("expect visible curtain"), "");
    EXPECT_EQ(run("call curtain Message.OnClose"), "");
    EXPECT_EQ(run("expect hidden curtain"), "");
    EXPECT_EQ(run("tap door"), "");
}

// The "room" scene has no Move or Item object and no game state, so each command must say what it
// misses instead of assuming that the main scene is loaded.
TEST_F(DebugCommands, GameCommandsNeedTheMainGameScene) {
    EXPECT_EQ(run("goto naka1"), "failed: expected an object named Move, got none");
    EXPECT_EQ(run("give 4"), "failed: expected an object named Item, got none");
    EXPECT_EQ(run("expect scene room1"), "failed: expected scene room1, got no game state");
}

}  // namespace
