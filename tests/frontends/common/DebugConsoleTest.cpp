// The debug console's line and reply: what it runs, what it draws over the
// game and for how long, on the smallest main game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/common/DebugConsole.h"
#include "frontends/common/GameSession.h"
#include "tests/support/FixtureSession.h"

namespace {

// Each test types into one console, runs lines on a fixture session opened on its "main" scene,
// and reads back what is drawn over the game. Entering a line changes the session and leaves a
// reply, which the next draw shows below the prompt and the echo stream receives in full. Times
// are plain numbers passed to each call, so replies age without any waiting.
class Console : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::openSession(session, std::string(ESCAPE_FIXTURES) + "/cli/game", "main"));
    }
    // The console's lines of text as drawn at `now`.
    std::vector<std::string> drawn(double now) {
        engine::DisplayList list;
        console.draw(list, engine::approximateTextWidth, now);
        std::vector<std::string> out;
        for (auto& c : list.commands) {
            // Checked for each command, not just the texts returned, so no drawing of the console
            // goes under another object's name.
            EXPECT_EQ(c.object, "DebugConsole");
            if (c.kind == engine::DrawCommand::Kind::Text) out.push_back(c.text);
        }
        return out;
    }
    void typeAndEnter(const std::string& text, double now) {
        console.type(text);
        console.enter(session, now);
    }

    frontend::GameSession session;
    // Declared before the console, which is given its address, so the stream is built first and
    // destroyed last.
    std::ostringstream echo;
    frontend::DebugConsole console{&echo};
};

TEST_F(Console, TheLineIsTypedAndErasedByCharacter) {
    EXPECT_TRUE(drawn(0).empty()) << "nothing over the game while closed";
    console.open();
    EXPECT_EQ(drawn(0), std::vector<std::string>{"> _"});
    console.type("goto ");
    console.type("部屋");
    // Takes off 屋 whole. It is three bytes in UTF-8, so erasing one byte would leave a broken
    // character.
    console.erase();
    EXPECT_EQ(console.entry(), "goto 部");
    EXPECT_EQ(drawn(0), std::vector<std::string>{"> goto 部_"});
    // The first erase removes 部 and the second the space after "goto".
    console.erase();
    console.erase();
    EXPECT_EQ(console.entry(), "goto");
    // A line longer than the canvas shows its end, where the caret is.
    console.type(std::string(200, 'x'));
    // The entry is now "goto" and 200 x's, still drawn as one line: the front is dropped, not
    // wrapped.
    std::vector<std::string> lines = drawn(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(engine::approximateTextWidth(lines[0], 30), engine::kCanvasWidth);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "xx_");
}

TEST_F(Console, ALineRunsWithOrWithoutItsColonAndItsReplyStaysAWhile) {
    console.open();
    typeAndEnter(":goto naka1", 10);
    EXPECT_EQ(session.gameScene(), "naka1");
    EXPECT_EQ(console.entry(), "");
    // The reply names the line without the colon it was typed with.
    EXPECT_EQ(drawn(10), (std::vector<std::string>{"> _", "done: goto naka1"}));
    typeAndEnter("goto room1", 11);
    EXPECT_EQ(session.gameScene(), "room1");
    typeAndEnter("fly away", 12);
    EXPECT_EQ(console.reply(), "unknown command \"fly\"") << "the next line's reply replaces the last";

    console.close();
    EXPECT_EQ(drawn(12), std::vector<std::string>{"unknown command \"fly\""}) << "the reply outlives the line";
    // The reply came at 12, so at 13 one second of its time is used up.
    EXPECT_DOUBLE_EQ(console.secondsUntilChange(13), frontend::DebugConsole::kReplySeconds - 1);
    // The end is exclusive: at exactly 12 plus kReplySeconds the reply is gone, and with nothing
    // left to change the wait is infinite.
    EXPECT_TRUE(drawn(12 + frontend::DebugConsole::kReplySeconds).empty());
    EXPECT_TRUE(std::isinf(console.secondsUntilChange(12 + frontend::DebugConsole::kReplySeconds)));

    console.open();
    console.enter(session, 20);
    EXPECT_EQ(drawn(20), std::vector<std::string>{"> _"}) << "an empty line runs nothing";
    console.type("goto");
    // Recalling replaces the half-typed "goto" instead of adding to it.
    console.recallLast();
    EXPECT_EQ(console.entry(), "fly away") << "the last line run, the empty one aside";
    EXPECT_EQ(echo.str(), "> goto naka1\ndone: goto naka1\n> goto room1\ndone: goto room1\n"
                          "> fly away\nunknown command \"fly\"\n");
}

TEST_F(Console, ALongReplyIsCutOnScreenAndWrittenOutWhole) {
    console.open();
    typeAndEnter("help", 0);
    std::vector<std::string> lines = drawn(0);
    // One line for the prompt, the rest for as much of the reply as fits.
    ASSERT_EQ(lines.size(), 1 + frontend::DebugConsole::kReplyLines);
    EXPECT_EQ(lines[1].rfind("debug commands", 0), 0u) << lines[1];
    EXPECT_EQ(lines.back().rfind("... ", 0), 0u) << lines.back();
    EXPECT_NE(echo.str().find("reload"), std::string::npos) << echo.str();
}

}  // namespace
