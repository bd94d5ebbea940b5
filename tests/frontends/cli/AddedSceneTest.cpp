// A level designer adds a game scene without touching the code: a template,
// a row in navigation.json and a door to it. The pack validates and the door
// leads there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontends/cli/Cli.h"

namespace {

namespace fs = std::filesystem;

// Copies the game's content to a temporary folder, adds an attic scene with a way in and a way
// out, and runs the command line tool on the result. packWithAttic makes the edits through
// readJson and writeJson, and escape runs the tool in-process on the folder it returns. One test
// checks that the pack validates and can be played, the other removes the hatch and expects
// validation to fail. Each test deletes the folder at its end.
nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of
    // throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read back at once.
void writeJson(const fs::path& file, const nlohmann::json& value) { std::ofstream(file) << value.dump(2) << "\n"; }

int escape(const std::string& pack, std::vector<std::string> args, const std::string& input, std::string& output) {
    std::vector<std::string> all = {"--content", pack, "--no-save", "--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = cli::runMain(all, in, out, err);
    // Both streams are joined, output first, so a test can search for a message without knowing
    // where it was printed.
    output = out.str() + err.str();
    return status;
}

// The game's content with the scene "attic1" added the way content/README.md
// tells an author to, in a folder of this test's own.
std::string packWithAttic() {
    // The process id keeps test processes running in parallel apart. Tests within one process
    // share the name, so leftovers are removed before copying.
    fs::path dir = fs::path(testing::TempDir()) / ("added-scene-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(ESCAPE_CONTENT, dir, fs::copy_options::recursive);

    writeJson(dir / "gameScenes" / "attic1.json", nlohmann::json::parse(R"({
        "name": "attic1", "rect": [0, 0, 720, 920],
        "components": [{"type": "MoveMethod"}],
        "children": [
            {"name": "bg", "components": [{"type": "Picture", "color": "#403020"}]},
            {"name": "ladder", "rect": [260, 700, 200, 200],
             "components": [{"type": "Button", "onTap": "MoveMethod.GotoRoom1"}]}]})"));

    nlohmann::json table = readJson(dir / "navigation.json");
    // The hatch's onTap below names this same command after "MoveMethod.".
    table["plainCommands"].push_back("GotoAttic1");
    writeJson(dir / "navigation.json", table);

    nlohmann::json room = readJson(dir / "gameScenes" / "room1.json");
    // The hatch goes last among the children; AnUnreachableAddedSceneIsReported relies on that
    // when it erases the last child.
    room["children"].push_back(nlohmann::json::parse(R"({"name": "atticHatch", "rect": [20, 760, 120, 120],
        "components": [{"type": "Button", "onTap": "MoveMethod.GotoAttic1"}]})"));
    writeJson(dir / "gameScenes" / "room1.json", room);
    return dir.string();
}

TEST(AddedScene, ValidatesAndItsDoorLeadsThereAndBack) {
    std::string pack = packWithAttic(), out;
    EXPECT_EQ(escape(pack, {"validate"}, "", out), 0) << out;
    EXPECT_NE(out.find("validate: ok"), std::string::npos) << out;

    EXPECT_EQ(escape(pack, {"--scene", "main", "run", "-"}, "expect scene room1\nwait 3\ntap atticHatch\nexpect scene attic1\n"
                     "tap ladder\nexpect scene room1\n", out), 0) << out;
    fs::remove_all(pack);
}

TEST(AddedScene, AnUnreachableAddedSceneIsReported) {
    std::string pack = packWithAttic(), out;
    nlohmann::json room = readJson(fs::path(pack) / "gameScenes" / "room1.json");
    // Takes away the hatch and nothing else, so the attic's template and its row in
    // navigation.json stay while no door leads there.
    room["children"].erase(room["children"].size() - 1);
    writeJson(fs::path(pack) / "gameScenes" / "room1.json", room);
    EXPECT_EQ(escape(pack, {"validate"}, "", out), 1) << out;
    EXPECT_NE(out.find("gameScenes/attic1.json: cannot be reached from room1"), std::string::npos) << out;
    fs::remove_all(pack);
}

}  // namespace
