// The debug commands every front end shares, on a copy of the smallest main
// game scene (tests/fixtures/cli/game): a table of lines and what each one
// does, then the reload of the content folder, after good and bad edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/runtime/World.h"
#include "frontends/common/DebugCommands.h"
#include "frontends/common/GameSession.h"
#include "frontends/common/ScreenText.h"
#include "game/state/Global.h"
#include "tests/support/FixtureSession.h"

namespace {

namespace fs = std::filesystem;

// A game in the fixture pack's main game scene, played from a copy of the
// pack that a test may edit.
class DebugConsoleCommands : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process's own folder: other test runs may play the same test meanwhile.
        pack = fs::temp_directory_path() / (std::string("escape-debug-") + test->name() + "-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left, so that the copy
        // starts from nothing.
        fs::remove_all(pack);
        fs::copy(fs::path(ESCAPE_FIXTURES) / "cli" / "game", pack, fs::copy_options::recursive);
        // A fatal failure here keeps the test body from running on a session that never opened.
        ASSERT_TRUE(testing_support::openSession(session, pack.string(), "main"));
        // The starting point the tests count on: the first row of the table below expects room1
        // before any command has moved the game.
        ASSERT_EQ(session.gameScene(), "room1");
    }
    // The session is still alive here, as members are destroyed after TearDown has returned.
    void TearDown() override { fs::remove_all(pack); }

    // What the line printed, or its failure after "failed: ".
    std::string run(const std::string& line) {
        // A line is split into words and run on the session as it stands, so effects add up from
        // call to call. When it fails, the reason is returned and anything printed before it is
        // dropped.
        std::ostringstream out;
        std::string failure;
        if (!frontend::runDebugCommand(session, frontend::splitCommand(line), out, failure))
            return "failed: " + failure;
        return out.str();
    }
    // Replaces the whole file. The temporary stream closes with the statement, so a reload that
    // follows reads the complete text. Folders are not created: file must lie in one the pack
    // already has.
    void write(const std::string& file, const std::string& contents) { std::ofstream(pack / file) << contents; }
    // The screen as words, controls by their captions.
    std::string screen() { return frontend::formatScreen(frontend::describeScreen(session)); }

    fs::path pack;
    frontend::GameSession session;
};

TEST_F(DebugConsoleCommands, EachLineDoesWhatItSaysOrFailsWithWhy) {
    // The rows share one session and run in order, each beginning in the scene where the one
    // before ended. Adding or moving a row can therefore change the scene the later ones must
    // expect.
    struct Case {
        const char* line;
        const char* result;  // the output, or the start of "failed: ..."
        const char* scene;   // the game scene afterwards
    };
    // The scene column shows that a failed line moves nothing: after "goto naka1" the game stays
    // in naka1 through each refusal, until the call to Move.OnMove takes it back to room1.
    const Case cases[] = {
        {"", "", "room1"},
        {"goto naka1", "", "naka1"},
        {"goto nosuch", "failed: expected scene nosuch, got the error: ", "naka1"},
        {"goto", "failed: usage: goto SCENE", "naka1"},
        {"give 4", "", "naka1"},
        {"give four", "failed: expected an integer, got \"four\"", "naka1"},
        {"give 99", "failed: expected item 99 picked up, got the error: ", "naka1"},
        {"call Move Move.OnMove room1", "", "room1"},
        {"call Move Move.OnMove", "failed: expected Move.OnMove to be carried out, got the error: ", "room1"},
        {"call Move Move.Fly room1", "failed: expected a registered Type.Operation, got \"Move.Fly\"", "room1"},
        {"call Nobody Move.OnMove naka1", "failed: expected an object named Nobody, got none", "room1"},
        {"dump now", "failed: expected nothing after dump, got \"now\"", "room1"},
        {"reload please", "failed: expected nothing after reload, got \"please\"", "room1"},
        {"tap door", "failed: unknown command \"tap\"", "room1"},
        {":goto naka1", "failed: unknown command \":goto\"", "room1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string result = run(c.line);
        // Compared over the length of the expected text, so rows that end in "got the error: "
        // leave the wording of the error itself open.
        EXPECT_EQ(result.substr(0, std::string(c.result).size()), c.result) << result;
        EXPECT_EQ(session.gameScene(), c.scene);
    }
    // Checked after the whole table, so the item given early must also have survived the failed
    // lines and the change of scene.
    EXPECT_EQ(Global::itemStatus(4), "got");
    std::string dump = run("dump");
    EXPECT_NE(dump.find("presentScene=room1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("status4=got\n"), std::string::npos) << dump;
}

TEST_F(DebugConsoleCommands, UsageListsEveryCommandOnce) {
    std::string usage = frontend::debugCommandUsage();
    for (const auto& command : frontend::debugCommands()) {
        // The line break, two spaces and the space after the name tie the match to the start of a
        // usage line, so a name inside a sentence or one that begins a longer name does not count.
        std::string line = std::string("\n  ") + command.name + " ";
        size_t at = usage.find(line);
        // Must stop the test on a miss: npos + 1 wraps round to 0, and the second search would
        // start from the top.
        ASSERT_NE(at, std::string::npos) << command.name;
        // Searches on from one character after the first match; another hit would mean that the
        // command is listed twice.
        EXPECT_EQ(usage.find(line, at + 1), std::string::npos) << command.name;
    }
}

TEST_F(DebugConsoleCommands, ReloadShowsTheEditedPackInTheSameSceneWithProgressKept) {
    // Sets up what the reload must keep: a scene other than the starting one, and an item picked
    // up.
    ASSERT_EQ(run("goto naka1"), "");
    ASSERT_EQ(run("give 4"), "");
    // Makes sure that the old caption is on the screen first, so its absence after the reload can
    // be put down to the edit.
    ASSERT_NE(screen().find(". Back\n"), std::string::npos) << screen();
    // The same button with a new caption, still leading to room1, so that both the look and the
    // navigation of the edited pack can be checked.
    write("gameScenes/naka1.json", R"({"name": "naka1", "rect": [0, 0, 720, 1000],
  "components": [{"type": "MoveMethod"}],
  "children": [{"name": "back", "rect": [285, 830, 150, 80],
    "components": [{"type": "Button", "caption": "戻る", "captionEn": "Return", "onTap": "MoveMethod.GotoRoom1"}]}]})");
    // A fresh world may well be made where the old one was, so the old one
    // is told by an object of its own.
    session.world().createObject("OldWorld", session.world().keptRoot());

    EXPECT_EQ(run("reload"), "reloaded " + pack.string() + "\n");
    EXPECT_FALSE(session.world().findAny("OldWorld")) << "a fresh world from the new pack";
    // Two levels have to be restored: the world's scene "main" and, within it, the game scene
    // "naka1".
    EXPECT_EQ(session.world().sceneName(), "main");
    EXPECT_EQ(session.gameScene(), "naka1");
    EXPECT_EQ(Global::itemStatus(4), "got");
    // The ". " before and the line break after tie the caption to the end of a line, so a longer
    // caption beginning with it would not match.
    EXPECT_NE(screen().find(". Return\n"), std::string::npos) << screen();
    EXPECT_EQ(screen().find(". Back\n"), std::string::npos) << screen();
    // The new pack plays: its navigation leads back to room1.
    EXPECT_EQ(run("call naka1 MoveMethod.GotoRoom1"), "");
    EXPECT_EQ(session.gameScene(), "room1");
}

TEST_F(DebugConsoleCommands, ReloadOfABrokenPackSaysWhereAndKeepsTheGameAsItWas) {
    // One file of the pack, the text that replaces it for one round, and a part of the failure
    // that must lead the reader to the fault.
    struct Case {
        const char* file;
        const char* contents;
        const char* problem;  // part of the failure
    };
    // Each row breaks the pack in one place, among them an unknown field, an unknown component
    // type, JSON cut off in the middle, an empty file and a colour that is a number. The first two
    // must name the path of the object as well as the file.
    const Case cases[] = {
        {"gameScenes/naka1.json", R"({"name": "naka1", "children": [{"name": "back",
           "components": [{"type": "Button", "onTapp": "MoveMethod.GotoRoom1"}]}]})",
         "gameScenes/naka1.json: naka1/back: Button.onTapp"},
        {"gameScenes/naka1.json", R"({"name": "naka1", "children": [{"name": "back",
           "components": [{"type": "Buton"}]}]})",
         "gameScenes/naka1.json: naka1/back"},
        {"gameScenes/naka1.json", R"({"name": "naka1", "children": [)", "gameScenes/naka1.json: not valid JSON"},
        {"scenes/main.json", "", "scenes/main.json: not valid JSON"},
        {"pictures/frame.json", R"({"color": 12})", "pictures/frame"},
        {"config.json", R"({"ads": {}, "urls": {}})", "config.json"},
        {"navigation.json", "[", "navigation"},
    };
    ASSERT_EQ(run("goto naka1"), "");
    ASSERT_EQ(run("give 4"), "");
    // Remembered for its address alone: after a failed reload the session must still hold this
    // very object, not an equal one built again.
    const engine::World* world = &session.world();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string original;
        {
            // The inner block closes the stream before the same file is written over.
            std::ifstream in(pack / c.file);
            // The empty braces make a default iterator, which marks the end of the stream, so the
            // whole file is read.
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        write(c.file, c.contents);
        std::string result = run("reload");
        // Found at position 0, so the failure must begin with these words; what follows them
        // depends on the fault.
        EXPECT_EQ(result.rfind("failed: expected a content folder that loads (the game goes on as it was), got: ", 0), 0u) << result;
        EXPECT_NE(result.find(c.problem), std::string::npos) << result;
        EXPECT_EQ(&session.world(), world) << "the running world stays";
        EXPECT_EQ(session.gameScene(), "naka1");
        EXPECT_EQ(Global::itemStatus(4), "got");
        // Leaving naka1 and coming back makes the running game change scenes while the folder on
        // disk is broken. It also puts the next row back in the scene that it expects.
        EXPECT_EQ(run("goto room1"), "") << "the old pack still plays";
        EXPECT_EQ(run("goto naka1"), "");
        // Puts the good text back, so that the next row meets its own fault only and the last
        // reload finds a pack that loads.
        write(c.file, original);
    }
    // The failed reloads must not have spoiled the session: with the files restored the same
    // command succeeds and the scene is kept.
    EXPECT_EQ(run("reload"), "reloaded " + pack.string() + "\n");
    EXPECT_EQ(session.gameScene(), "naka1");
}

TEST(DebugConsoleBuiltInContent, ReloadNeedsAContentFolder) {
    frontend::GameSession session;
    std::string error;
    // Empty options name no content folder, so the session opens on the built-in content and there
    // is no folder to read again.
    ASSERT_TRUE(session.open({}, error)) << error;
    ASSERT_TRUE(session.boot("title"));
    std::ostringstream out;
    std::string failure;
    // Calls the command directly, since the run() helper belongs to the fixture that plays from a
    // copied pack.
    EXPECT_FALSE(frontend::runDebugCommand(session, frontend::splitCommand("reload"), out, failure));
    // The failure has to name the option that would make a reload possible, not merely say that it
    // failed.
    EXPECT_NE(failure.find("--content DIR"), std::string::npos) << failure;
    // The refusal leaves the running game where it was.
    EXPECT_EQ(session.world().sceneName(), "title");
}

}  // namespace
