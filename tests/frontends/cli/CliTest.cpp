// The escape command end to end on the fixture pack: scripts, their
// failures, and the text play mode.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontends/cli/Cli.h"

namespace {

const std::string kPack = std::string(ESCAPE_FIXTURES) + "/cli";

// What one call of the command left behind: its exit status and everything it wrote to either
// stream.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the command in this process with string streams for input and output. The shared options go
// first, so `args` can add options of its own, such as --scene, before naming the command. Saving
// is off, and English is set because the tests compare English texts.
Outcome escape(std::vector<std::string> args, const std::string& input = "", const std::string& pack = kPack) {
    std::vector<std::string> all = {"--content", pack, "--no-save", "--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = cli::runMain(all, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CliRun, TheWalkthroughOfTheFixturePackPasses) {
    // A script that passes must also leave the error stream empty; status 0 alone would let a
    // stray message through.
    Outcome o = escape({"run", kPack + "/walkthrough.run"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
}

// Pickups, slots, moves, the debug commands and a restart in the smallest
// main game scene.
TEST(CliRun, TheGameFixtureRunsThroughTheMainGameScene) {
    // The pack is passed explicitly here: the game fixture is a pack of its own in a folder below
    // the default one.
    Outcome o = escape({"run", kPack + "/game/game.run"}, "", kPack + "/game");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
}

// The "-" makes `run` read its script from the input, which messages call "stdin". Comments and
// blank lines count towards the line number: in the first case the failing line is the fourth,
// after a comment and an empty line.
TEST(CliRun, TheFirstFailingLineStopsTheScriptWithItsNumber) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Arguments are checked before they are used. A wait takes plain decimal seconds within the
    // range, so "inf", "nan" and "0x10" are refused, as is 1e9, which exceeds 1000000. Surplus
    // words are quoted back whole, as in "1 2".
    const Case cases[] = {
        {"expect toplevel splash\n# a comment\n\nexpect toplevel room\nexpect toplevel nowhere\n",
         "stdin:4: expected top-level scene room, got splash\n"},
        {"tap start\nwait 1\ntap door\n", "stdin:3: expected door to be tappable, got: door is covered\n"},
        {"tap hello\n", "stdin:1: expected hello to be tappable, got: hello takes no taps\n"},
        {"tap start\nwait 1\nexpect visible start\n", "stdin:3: expected start visible, got absent\n"},
        {"expect hidden logo\n", "stdin:1: expected logo hidden, got visible\n"},
        {"expect log Welcome\n", "stdin:1: expected a log line with \"Welcome\", got an empty log\n"},
        {"wait soon\n", "stdin:1: expected a number of seconds from 0 to 1000000, got \"soon\"\n"},
        {"wait 1\nwait inf\n", "stdin:2: expected a number of seconds from 0 to 1000000, got \"inf\"\n"},
        {"wait nan\n", "stdin:1: expected a number of seconds from 0 to 1000000, got \"nan\"\n"},
        {"wait 0x10\n", "stdin:1: expected a number of seconds from 0 to 1000000, got \"0x10\"\n"},
        {"wait 1e9\n", "stdin:1: expected a number of seconds from 0 to 1000000, got \"1e9\"\n"},
        {"wait 99999999999999999999\n",
         "stdin:1: expected a number of seconds from 0 to 1000000, got \"99999999999999999999\"\n"},
        {"wait 1 2\n", "stdin:1: expected a number of seconds from 0 to 1000000, got \"1 2\"\n"},
        {"tapat nan nan\n", "stdin:1: expected a point on the 720 x 1280 canvas, got \"nan nan\"\n"},
        {"tapat 1e30 -1e30\n", "stdin:1: expected a point on the 720 x 1280 canvas, got \"1e30 -1e30\"\n"},
        {"restart now\n", "stdin:1: expected nothing after restart, got \"now\"\n"},
        {"dump all\n", "stdin:1: expected nothing after dump, got \"all\"\n"},
        {"jump 3\n", "stdin:1: unknown command \"jump\"\n"},
        {"snapshot ../../etc/x\n", "stdin:1: expected a picture name of letters, digits, _ and -, got \"../../etc/x\"\n"},
        {"snapshot two words\n", "stdin:1: expected a picture name of letters, digits, _ and -, got \"two words\"\n"},
        {"tap\n", "stdin:1: usage: tap NAME            tap an object (name or path) as a finger would\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Outcome o = escape({"run", "-"}, c.script);
        EXPECT_EQ(o.status, 1);
        // The whole error text is compared, not just its start. In the first case the fifth line
        // would fail as well, so a script that ran on would add a second message and break the
        // match.
        EXPECT_EQ(o.err, c.message);
    }
}

// Debug commands that the game refuses with an error line fail the run.
TEST(CliRun, ADebugCommandTheGameRefusesFailsTheRun) {
    struct Case {
        const char* script;
        const char* message;
    };
    // 999 and -1 are valid integers that the game itself turns down, while 99999999999 is too
    // large for a 32-bit integer and is refused as an argument. The messages differ accordingly.
    const Case cases[] = {
        {"give 999\n", "stdin:1: expected item 999 picked up, got the error: "},
        {"give -1\n", "stdin:1: expected item -1 picked up, got the error: "},
        {"give 99999999999\n", "stdin:1: expected an integer, got \"99999999999\"\n"},
        {"goto nosuch\n", "stdin:1: expected scene nosuch, got the error: nosuch"},
        {"call Move Move.OnMove nosuch\n", "stdin:1: expected Move.OnMove to be carried out, got the error: nosuch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // These commands need the main game scene, so the run uses the full content and starts in
        // that scene, not in the fixture pack's splash.
        Outcome o = escape({"--scene", "main", "run", "-"}, c.script, ESCAPE_CONTENT);
        EXPECT_EQ(o.status, 1);
        // `rfind` from position 0 finds a match only at the very start, so this tests a prefix.
        // The rest of the line is the game's own error text, which the test leaves open.
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
    }
    // The same setup with commands the game accepts must pass, which shows that the failures above
    // come from the commands and not from the way the run was started.
    Outcome o = escape({"--scene", "main", "run", "-"}, "give 3\ngoto naka1\nexpect item 3 got\n", ESCAPE_CONTENT);
    EXPECT_EQ(o.status, 0) << o.err;
}

// Eleven days of virtual time: the clock jumps between timed events instead
// of stepping 57 million frames.
TEST(CliRun, ALongWaitEndsAndKeepsTheGameGoing) {
    // 1000000 seconds is the longest wait the command accepts. The commands after it prove that
    // the game still responds and is still in its first room.
    Outcome o = escape({"--scene", "main", "run", "-"}, "wait 1000000\ngive 3\nexpect item 3 got\nexpect scene room1\n",
                       ESCAPE_CONTENT);
    EXPECT_EQ(o.status, 0) << o.err;
}

TEST(CliRun, RunAndValidateRefuseAPackWithoutItsConfiguration) {
    // The templates folder exists but holds no config.json, so it serves as a pack that lacks only
    // what this test asks about.
    std::string pack = std::string(ESCAPE_FIXTURES) + "/cli/templates";
    for (const char* command : {"validate", "run"}) {
        SCOPED_TRACE(command);
        // Making one side a std::string compares the text; two plain C strings would compare their
        // addresses. Only `run` needs a script, and both commands must report the same error.
        Outcome o = command == std::string("run") ? escape({"run", "-"}, "wait 1\n", pack) : escape({command}, "", pack);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "escape: config.json: missing (the advertising identifiers and web addresses live there)\n");
    }
}

// Status 2 means that the command line can't be carried out as given, which includes a script file
// that doesn't exist. Status 1 is kept for scripts or packs that fail.
TEST(CliRun, UsageErrorsExitWithTwo) {
    EXPECT_EQ(escape({"fly"}).status, 2);
    EXPECT_EQ(escape({"run"}).status, 2);
    EXPECT_EQ(escape({"run", kPack + "/no-such.run"}).status, 2);
    EXPECT_EQ(escape({"--lang", "fr", "play"}).status, 2);
    Outcome noDir = escape({"run", "-", "--snapshots"});
    EXPECT_EQ(noDir.status, 2);
    // Only the start is compared, so more text may follow the error line. --snapshots stands last
    // here and has no value to take.
    EXPECT_EQ(noDir.err.rfind("escape: --snapshots needs a value\n", 0), 0u) << noDir.err;
    Outcome unknown = escape({"run", "-", "--slowly"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.rfind("escape: unknown option --slowly\n", 0), 0u) << unknown.err;
}

TEST(CliPlay, ListsTheControlsAndTapsThemByNumber) {
    // Numbers belong to the screen just printed: the first 1 taps Start, the second opens the
    // curtain. The room then has two controls, so 3 is answered with a message, and play goes on
    // to a normal end with status 0.
    Outcome o = escape({"play"}, "1\n1\n3\nq\n");
    EXPECT_EQ(o.status, 0);
    // Splash, then the room behind its curtain, which hides the door and
    // its sign, then the curtain opened.
    EXPECT_NE(o.out.find("scene: splash\npicture: Escape\ntext: Welcome.\n  1. Start\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("scene: room\ntext: A small room\ntext: The curtain is closed.\n  1. Open the curtain\n"),
              std::string::npos);
    EXPECT_NE(o.out.find("scene: room\ntext: A small room\ntext: Push\n  1. Open the door\n"), std::string::npos);
    EXPECT_NE(o.out.find("there is no control 3"), std::string::npos);
}

TEST(CliPlay, ASliderSaysWhereItStandsAndMovesToATappedPoint) {
    // A leading colon passes the rest of the line on as a script command. There is no q here: play
    // also stops when its input runs out.
    Outcome o = escape({"play"}, "1\n:tapat 510 1180\n");
    EXPECT_NE(o.out.find("  2. brightness (slider at 25%)\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("  2. brightness (slider at 75%)\n"), std::string::npos);
}

TEST(CliPlay, ShowsTheInventoryAndItsSelection) {
    Outcome o = escape({"play"}, "1\n1\n3\n", kPack + "/game");
    EXPECT_NE(o.out.find("scene: main, game scene: room1\n  1. Key\n  2. Door\n  3. slot 1: Key\n"
                         "items:\n  slot 1: Key (item 4)\n"),
              std::string::npos)
        << o.out;
    // Entering 3 taps the control of slot 1, and the next screen must mark the selection in both
    // places, the list of controls and the list of items.
    EXPECT_NE(o.out.find("  3. slot 1: Key, selected\nitems:\n  slot 1: Key (item 4), selected\n"), std::string::npos);
}

TEST(CliPlay, ShowsTheSystemLanguageAndTakesScriptCommands) {
    // This calls `runMain` directly because `escape` sets the language to English.
    std::istringstream in(":tap start\n:expect toplevel nowhere\nq\n");
    std::ostringstream out, err;
    int status = cli::runMain({"--content", kPack, "--no-save", "--lang", "ja", "play"}, in, out, err);
    // In play, a failed expectation is only printed among the output and the session continues.
    // The same line in a script would stop the run with status 1.
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.str().find("1. はじめる"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("カーテンが閉まっている。"), std::string::npos);
    EXPECT_NE(out.str().find("expected top-level scene nowhere, got room"), std::string::npos);
}

}  // namespace
