// escape snapshot and run --snapshots on the fixture packs: pictures are
// written where asked and nowhere else, and bad requests fail clearly. A
// build without SDL2_image has no snapshots; these tests then only check
// that it says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/cli/Cli.h"

namespace {

namespace fs = std::filesystem;

// Keeps the result of one in-process run of the command line: the exit status and the text of both
// streams, copied out so that it outlives the streams themselves.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the command line inside the test process on the fixture pack. The pack and the language are
// put in front, so args holds just further options and the command's words; input plays standard
// input, from which "run -" reads its script.
Outcome escape(std::vector<std::string> args, const std::string& input = "") {
    std::vector<std::string> all = {"--content", std::string(ESCAPE_FIXTURES) + "/cli/game", "--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = cli::runMain(all, in, out, err);
    return {status, out.str(), err.str()};
}

// Gives each test a path of its own to write under. The directory is named and emptied but not
// created: a test that puts files there creates it first, while the run with --snapshots leaves
// that to the command.
class Snapshots : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("escape-snapshots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // Item 99 is outside the range 0 to 19, so a build with snapshots refuses the probe and
        // draws nothing. A build without them answers "not built", which skips the test body.
        Outcome probe = escape({"--no-save", "snapshot", "--closeup", "99"});
        if (probe.err.find("not built") != std::string::npos) GTEST_SKIP() << probe.err;
    }
    // Also runs after a skipped SetUp; remove_all takes a path that does not exist as nothing to
    // do.
    void TearDown() override { fs::remove_all(dir); }
    // The names of the entries directly in the directory, sorted by the set so that the order of
    // the file system does not matter. The directory must exist, or the iterator throws.
    std::set<std::string> written() const {
        std::set<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
        return out;
    }
    fs::path dir;
};

TEST_F(Snapshots, ARunWritesEveryScreenATapActsOnAndEachNamedStep) {
    Outcome o = escape({"--no-save", "run", "-", "--snapshots", dir.string()},
                       "snapshot first\ntap start\nwait 1\ntapat 700 5\ntapat 700 5\nsnapshot later\n");
    // Stops here on failure, since written() would throw if the run never made the directory.
    ASSERT_EQ(o.status, 0) << o.err;
    // A screen already drawn is not drawn again: the splash is "first", and
    // the second tap on nothing acts on the screen of the first.
    EXPECT_EQ(written(), (std::set<std::string>{"first.png", "L0004-room1.png", "later.png"}));
}

TEST_F(Snapshots, BadRequestsFailAndASavedGameIsReadNotWritten) {
    // Needed before the command runs, because the damaged save is placed in this directory.
    fs::create_directories(dir);
    std::string save = (dir / "save").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // command reads it.
    std::ofstream(save) << "not a saved game";
    Outcome damaged = escape({"--save", save, "snapshot", "--out", (dir / "saved.png").string()});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("cannot read the saved game"), std::string::npos) << damaged.err;
    // Reads the save back to prove that the failed snapshot neither replaced nor repaired it.
    std::ifstream in(save);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a saved game");

    // Status 2 marks a request that is malformed in itself. Status 1, as for the damaged save
    // above and the unknown scene below, marks a well-formed one that could not be carried out.
    EXPECT_EQ(escape({"--no-save", "snapshot", "--closeup", "20"}).status, 2);
    EXPECT_EQ(escape({"--no-save", "snapshot", "--title", "--ending"}).status, 2);
    Outcome missing = escape({"--no-save", "snapshot", "--scene", "nowhere", "--out", (dir / "x.png").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no game scene \"nowhere\""), std::string::npos) << missing.err;
    // Neither saved.png nor x.png may appear: a failed request leaves no picture behind, not even
    // an empty one.
    EXPECT_EQ(written(), (std::set<std::string>{"save"}));
}

TEST_F(Snapshots, AMalformedRequestIsAUsageErrorThatNamesTheOption) {
    // One bad request, without the leading --no-save that the loop adds, and the exact first line
    // it must put on the error stream. The numbers sit just outside the limits: 20 for items 0 to
    // 19, 89 and 4321 for widths 90 to 4320.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"snapshot", "--closeup", "20"}, "escape: snapshot: --closeup takes an item number from 0 to 19"},
        {{"snapshot", "--closeup", "-1"}, "escape: snapshot: --closeup takes an item number from 0 to 19"},
        {{"snapshot", "--title", "--width", "89"}, "escape: snapshot: --width takes pixels from 90 to 4320"},
        {{"snapshot", "--title", "--width", "4321"}, "escape: snapshot: --width takes pixels from 90 to 4320"},
        {{"snapshot", "--title", "--ending"}, "escape: snapshot: only one of --scene, --closeup, --title, --ending, --settings"},
        {{"snapshot", "--scene", "room1", "--closeup", "3"},
         "escape: snapshot: only one of --scene, --closeup, --title, --ending, --settings"},
        {{"snapshot", "--title", "--out"}, "escape: snapshot: --out needs a value"},
        {{"snapshot", "--title", "--blur"}, "escape: snapshot: unknown option --blur"},
        {{"snapshot", "--title", "title.png"}, "escape: snapshot: unexpected argument title.png"},
        {{"snapshot"}, "escape: snapshot needs what to draw"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--no-save"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome o = escape(args);
        EXPECT_EQ(o.status, 2) << c.error;
        // Just the first line is compared, so more help may follow it. Without a newline find
        // gives npos, and substr then takes the whole text.
        EXPECT_EQ(o.err.substr(0, o.err.find('\n')), c.error);
    }
}

// Reads in binary mode so that pictures compare byte for byte. A file that cannot be opened gives
// an empty string, so callers first assert that the command writing it succeeded.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(Snapshots, ASavedGameIsShownAsContinueRestoresIt) {
    fs::create_directories(dir);
    std::string save = (dir / "save").string();
    // Unlike escape() this adds no options, so the pack is the command line's default and the save
    // and language must be among args.
    auto shipped = [](std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        int status = cli::runMain(args, in, out, err);
        return Outcome{status, out.str(), err.str()};
    };
    // A new game in the shipped pack with the shovel in the bar, kept in the save.
    Outcome played = shipped({"--save", save, "--lang", "en", "run", "-"}, "wait 6\ntap StartButton\nwait 3\ngive 0\nwait 1\n");
    // The comparison below means nothing unless this run has left a save with the item in it.
    ASSERT_EQ(played.status, 0) << played.err;
    // Names nothing to draw: with a save given, the saved game itself is the subject. Without one,
    // "snapshot" alone is a usage error.
    Outcome saved = shipped({"--save", save, "snapshot", "--width", "120", "--out", (dir / "saved.png").string()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    // Uses the same width of 120 as the saved picture, so that a difference in size cannot be what
    // tells the two files apart.
    Outcome fresh = shipped({"--no-save", "snapshot", "--scene", "room1", "--width", "120", "--out", (dir / "new.png").string()});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    // The same scene, but the saved game's bar holds the shovel: not a new game's screen.
    EXPECT_NE(fileBytes(dir / "saved.png"), fileBytes(dir / "new.png"));
}

TEST_F(Snapshots, ACloseUpIsDrawnOnceItHasZoomedOpen) {
    fs::create_directories(dir);
    auto shipped = [](std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        int status = cli::runMain(args, in, out, err);
        return Outcome{status, out.str(), err.str()};
    };
    // The reference picture. It asks for the close-up directly, with no script and no waiting, so
    // the command has to reach the settled state by itself.
    Outcome shot = shipped({"--no-save", "--lang", "en", "snapshot", "--closeup", "3", "--out",
                            (dir / "closeup.png").string()});
    ASSERT_EQ(shot.status, 0) << shot.err;
    // The same close-up opened by a player, mid-zoom and a second later.
    const std::string open = "wait 3\ngive 3\nslot 0\nslot 0\n";
    // Both waits are needed: a match after 1 second shows that the reference is the open close-up,
    // and a difference after 0.1 shows that the zoom was still visible then. Each pass overwrites
    // after.png.
    for (const char* wait : {"0.1", "1"}) {
        Outcome run = shipped({"--no-save", "--lang", "en", "--scene", "main", "run", "-", "--snapshots", dir.string()},
                              open + "wait " + wait + "\nsnapshot after\n");
        ASSERT_EQ(run.status, 0) << run.err;
        // Compares two truth values: for "1" the files must be equal, for "0.1" the right side is
        // false and they must differ.
        EXPECT_EQ(fileBytes(dir / "closeup.png") == fileBytes(dir / "after.png"), std::string(wait) == "1")
            << "after " << wait << " s";
    }
}

}  // namespace
