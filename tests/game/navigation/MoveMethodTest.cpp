// MoveMethod: every row of the commands with conditions, the plain
// commands, the double move of GotoHasi5 and the command data.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "game/navigation/NavigationTable.h"
#include "game/shell/AudioManager.h"
#include "game/state/ProgressFlags.h"
#include "tests/game/navigation/NavigationWorld.h"

using engine::AudioEvent;
using testing_support::NavigationWorld;

namespace {

using Setup = std::function<void(Global&)>;

// Builds a setup that only rewrites presentScene; no scene is placed, so the stage keeps showing
// room1 from reset(). Enough for conditions on the scene the player comes from.
Setup from(const char* scene) {
    return [scene](Global& g) { g.presentScene = scene; };
}
// Writes the status entry directly, without going through the inventory bar. reset() sizes the
// vector to 20, so n must stay within 0 to 19.
Setup item(int n, const char* status) {
    return [n, status](Global& g) { g.status[n] = status; };
}
// Takes a pointer to member, so one helper serves any bool of Global. It can only set a flag; rows
// that need it clear rely on reset().
Setup flag(bool Global::*member) {
    return [member](Global& g) { g.*member = true; };
}
Setup modori(const char* scene) {
    return [scene](Global& g) { g.modori = scene; };
}
// In the cube rooms: the second track plays instead of the main one.
const Setup inCubeRooms = [](Global& g) {
    // ta10 has to be set beforehand for the GotoRoom3 row to see it change: the snapshot is taken
    // after the setup, so only the command's own "ta10=0" counts as a change.
    g.ta10 = true;
    // The stop and play made here do not show up in the row's music list, because the audio record
    // is cleared after the setup has run. AudioManager::instance is read when the setup runs, not
    // when the table is built.
    AudioManager::instance->StopBGM();
    AudioManager::instance->PlayBGM2();
};
// Leaves the state as reset() made it: room1, no items, modori empty. Like inCubeRooms it must be
// defined above kRows, which copies both while it is being initialised.
const Setup none = [](Global&) {};
// Runs the setups in the order given, so a later one wins if two write the same field. The closure
// holds its own copy of the list and can outlive the call.
Setup all(std::vector<Setup> steps) {
    return [steps](Global& g) {
        for (auto& s : steps) s(g);
    };
}

// One case: the state to prepare and everything the command may do from there. The lists are
// compared exactly, so an empty one demands that nothing of that kind happens.
struct Row {
    const char* command;
    Setup setup;
    std::vector<int> sounds;
    std::vector<std::string> music;    // "stop main", "play second", ...
    std::vector<std::string> changes;  // flags and modori that changed, "ta10=1"
    // The length gives the expected number of saves and the last name the final scene; earlier
    // names are not compared. {"hasi5a", "hasi4"} therefore means two saves, ending in hasi4.
    std::vector<std::string> moves;    // none: nothing happens
};

// Rows of the commands with conditions, condition by condition.
const std::vector<Row> kRows = {
    {"GotoRoom3", all({from("cube4"), inCubeRooms}), {}, {"stop second", "play main"}, {"ta10=0"}, {"room3"}},
    {"GotoRoom3", from("cube3_1"), {}, {}, {}, {"room3"}},
    {"GotoKoya5", all({from("koya4"), item(4, "used")}), {7}, {}, {}, {"koya5"}},
    {"GotoKoya5", from("koya4"), {}, {}, {}, {"koya5"}},
    {"GotoKoya5", item(4, "used"), {}, {}, {}, {"koya5"}},
    {"GotoKoya7", from("koya7b"), {5}, {}, {}, {"koya7"}},
    {"GotoKoya7", none, {}, {}, {}, {"koya7"}},
    {"GotoKoya7b", flag(&Global::po1), {4}, {}, {}, {"koya7b"}},
    {"GotoKoya7b", none, {}, {}, {}, {"koya7c"}},
    {"GotoKoya8b", item(10, "used"), {}, {}, {}, {}},
    {"GotoKoya8b", item(10, "got"), {}, {}, {}, {"koya8b"}},
    {"GotoKoya8c", none, {19}, {}, {}, {"koya8c"}},
    {"GotoNiwa3", item(10, "used"), {}, {}, {}, {"niwa3"}},
    {"GotoNiwa3", item(10, "got"), {}, {}, {}, {}},
    {"GotoNaka2_1", from("naka2_2"), {5}, {}, {}, {"naka2_1"}},
    {"GotoNaka2_1", none, {}, {}, {}, {"naka2_1"}},
    {"GotoNaka2_2", item(9, "used"), {4}, {}, {}, {"naka2_2"}},
    {"GotoNaka2_2", item(9, "got"), {}, {}, {}, {}},
    {"GotoNaka2_3", item(9, "used"), {4}, {}, {}, {"naka2_2"}},
    {"GotoNaka2_3", none, {}, {}, {}, {"naka2_3"}},
    {"GotoNaka2_5", from("naka2_6"), {5}, {}, {}, {"naka2_5"}},
    {"GotoNaka2_5", none, {}, {}, {}, {"naka2_5"}},
    {"GotoNaka2_6", flag(&Global::po2), {4}, {}, {}, {"naka2_6"}},
    {"GotoNaka2_6", none, {}, {}, {}, {"naka2_4"}},
    {"GotoNaka2_7", from("naka2_7a"), {5}, {}, {}, {"naka2_7"}},
    {"GotoNaka2_7", none, {}, {}, {}, {"naka2_7"}},
    {"GotoNaka2_7a", none, {8}, {}, {}, {"naka2_7a"}},
    {"GotoNaka2_7a", item(6, "got"), {}, {}, {}, {}},
    {"GotoNaka3", item(8, "used"), {}, {}, {"ta2=1"}, {"naka3"}},
    {"GotoNaka3", item(8, "got"), {}, {}, {}, {"naka3"}},
    {"GotoNaka3_2", none, {19}, {}, {}, {"naka3_2"}},
    {"GotoNaka3_2", item(7, "used"), {}, {}, {}, {}},
    {"GotoNaka3_4b", none, {15}, {}, {}, {"naka3_4b"}},
    {"GotoHasi5", item(11, "got"), {}, {}, {}, {"hasi5"}},
    {"GotoHasi5", all({item(11, "got"), flag(&Global::po4)}), {}, {}, {}, {"hasi5"}},
    {"GotoHasi5", item(11, "used"), {}, {}, {}, {"hasi5a"}},
    {"GotoHasi5", all({item(11, "used"), flag(&Global::po4)}), {}, {}, {}, {"hasi5a", "hasi4"}},
    {"GotoKawa1", flag(&Global::po4), {}, {}, {}, {"kawa1"}},
    {"GotoKawa1", none, {}, {}, {}, {}},
    {"GotoKawa3_anime", none, {23}, {}, {}, {"kawa3_anime"}},
    {"GotoKawa4", flag(&Global::po3), {}, {}, {}, {}},
    {"GotoKawa4", none, {}, {}, {}, {"kawa4"}},
    {"GotoKawa5", none, {23}, {}, {}, {"kawa5"}},
    {"GotoTou1_anime", none, {13}, {}, {}, {"tou1_anime"}},
    {"GotoTou9", from("tou10"), {5}, {}, {}, {"tou9"}},
    {"GotoTou9", none, {}, {}, {}, {"tou9"}},
    {"GotoTou10", flag(&Global::po6), {4}, {}, {}, {"tou10"}},
    {"GotoTou10", none, {}, {}, {}, {"tou11"}},
    {"GotoCube1", none, {}, {"stop main"}, {"ta10=1"}, {"cube1"}},
    {"GotoCube2", none, {}, {"stop main"}, {"ta10=1"}, {"cube2"}},
    {"GotoCube3", from("cube2"), {}, {"stop main", "play second"}, {"ta10=1"}, {"cube3"}},
    {"GotoCube3", from("cube3_1"), {}, {}, {}, {"cube3"}},
    {"GotoCube3_2", item(14, "used"), {17}, {}, {}, {"cube3_2"}},
    {"GotoCube3_2", none, {}, {}, {}, {"cube3_3"}},
    {"GotoCube3_6", from("cube3_6a"), {5}, {}, {}, {"cube3_6"}},
    {"GotoCube3_6", none, {}, {}, {}, {"cube3_6"}},
    {"GotoCube3_6a", flag(&Global::po7), {4}, {}, {}, {"cube3_6a"}},
    {"GotoCube3_6a", none, {}, {}, {}, {"cube3_7"}},
    {"GotoCube4_2a", none, {15}, {}, {}, {"cube4_2a"}},
    {"GotoCube4_3", item(17, "used"), {}, {}, {}, {"cube4_3"}},
    {"GotoCube4_3", all({item(17, "used"), item(14, "got")}), {}, {}, {}, {}},
    {"GotoCube4_3", item(17, "got"), {}, {}, {}, {}},
    {"GotoDave1_1", from("dave1_1a"), {5}, {}, {}, {"dave1_1"}},
    {"GotoDave1_1", none, {}, {}, {}, {"dave1_1"}},
    {"GotoDave1_1a", all({flag(&Global::po9), item(15, "used")}), {4}, {}, {}, {"dave1_1a"}},
    {"GotoDave1_1a", item(15, "used"), {}, {}, {}, {"dave1_2"}},
    {"GotoDave1_1a", item(15, "got"), {}, {}, {}, {"dave1_2x"}},
    {"GotoDave3_1a", flag(&Global::po8), {17}, {}, {}, {"dave3_1a"}},
    {"GotoDave3_1a", none, {}, {}, {}, {"dave3_2"}},
    {"GotoBan3", item(19, "used"), {}, {}, {}, {"ban3"}},
    {"GotoBan3", item(19, "got"), {}, {}, {}, {"ban3b"}},
    {"GotoBan4", none, {}, {}, {}, {"ban4"}},
    {"GotoBan4", item(16, "got"), {}, {}, {}, {}},
    {"GotoAco1", flag(&Global::ta8), {}, {}, {}, {"aco1_1"}},
    {"GotoAco1", none, {}, {}, {}, {"aco1"}},
    {"GotoAco3_3", item(18, "used"), {}, {}, {"ta9=1"}, {"aco3_3"}},
    {"GotoAco3_3", none, {}, {}, {}, {"aco3_3"}},
    {"GotoAco4", item(18, "used"), {}, {}, {"ta9=1"}, {"aco4"}},
    {"GotoAco4", item(18, "got"), {}, {}, {}, {"aco4"}},
    {"GotoAco4_1", none, {12}, {}, {}, {"aco4_1"}},
    {"GotoUeitem1", none, {}, {}, {"modori=dave3"}, {"dave2_2"}},
    {"GotoUeitem2", none, {}, {}, {"modori=dave2_1"}, {"dave2_2"}},
    {"GotoUemodori", modori("dave3"), {}, {}, {}, {"dave3"}},
    {"GotoUemodori", modori("dave2_1"), {}, {}, {}, {"dave2_1"}},
    {"GotoUemodori", none, {}, {}, {}, {"dave2_1"}},  // modori never set
};

// Each test gets its own world with the main scene started, so saves and log lines do not carry
// over from one test to the next.
struct Commands : ::testing::Test {
    NavigationWorld nw;
    void SetUp() override { nw.startMain(); }

    // Lists the flags in table order with modori last, so two snapshots can be compared index by
    // index. Item status and presentScene are not included: a change to the current scene has to
    // be checked separately.
    std::vector<std::string> stateSnapshot() {
        std::vector<std::string> out;
        for (const ProgressFlag& f : progressFlags())
            out.push_back(std::string(f.key) + "=" + (nw.state().*f.member ? "1" : "0"));
        out.push_back("modori=" + nw.state().modori);
        return out;
    }
    // Turns the Play and Stop events into the words used in the rows and skips other kinds, which
    // sounds() covers. A source that is neither track becomes "?", so unexpected music fails the
    // comparison instead of vanishing.
    std::vector<std::string> music() {
        AudioManager& am = *AudioManager::instance;
        std::vector<std::string> out;
        for (auto& e : nw.audio.events) {
            if (e.kind != AudioEvent::Play && e.kind != AudioEvent::Stop) continue;
            const char* track = e.source == am.bgmSource->id() ? "main" : e.source == am.bgm2Source->id() ? "second" : "?";
            out.push_back(std::string(e.kind == AudioEvent::Play ? "play " : "stop ") + track);
        }
        return out;
    }
    // Puts the world in a known state between rows: room1 shown, a new
    // game, the main track playing alone, modori empty.
    void reset() {
        // Clears the state before the move below, so that what a previous row left behind is not
        // carried into it. The audio events and saves produced here are the caller's to discard.
        Global& g = nw.state();
        g.status.assign(20, "");
        g.FormatGlobal();
        g.modori.clear();
        AudioManager::instance->StopBGM2();
        AudioManager::instance->PlayBGM();
        // Comes after the state is cleared, so presentScene ends as room1 even if the previous
        // row's setup had put another name there.
        nw.mover().OnMove("room1");
        nw.world->step(1.0 / 60.0);
    }
};

}  // namespace

// Order matters in the loop: reset, setup, then the baselines for flags, audio and saves, then the
// command. A baseline taken earlier would charge the setup's own effects to the command.
TEST_F(Commands, EveryConditionalRowTestsEffectsAndMovesAsListed) {
    std::set<std::string> covered;
    for (const Row& row : kRows) {
        reset();
        row.setup(nw.state());
        std::string sceneBefore = nw.state().presentScene;
        std::vector<std::string> before = stateSnapshot();
        nw.audio.clear();
        // Kept as a baseline because the save count runs on through all rows and is not set back
        // by reset().
        int saves = nw.prefs.saveCount();
        SCOPED_TRACE(std::string(row.command) + " from " + sceneBefore);

        // A command that cannot be run ends the whole test here, while the EXPECT lines below let
        // the remaining rows go on.
        ASSERT_TRUE(nw.command(row.command));
        nw.world->step(1.0 / 60.0);

        EXPECT_EQ(nw.sounds(), row.sounds);
        EXPECT_EQ(music(), row.music);
        std::vector<std::string> after = stateSnapshot(), changes;
        // Records the new value only: ta10 going from "ta10=0" to "ta10=1" is listed as "ta10=1".
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) changes.push_back(after[i]);
        EXPECT_EQ(changes, row.changes);
        // Every move saves once and a refused command saves nothing. GotoHasi5 with item 11 used
        // and po4 set gives 2, GotoKawa1 without po4 gives 0.
        EXPECT_EQ(nw.prefs.saveCount() - saves, int(row.moves.size()));
        // A refused command must leave presentScene as the setup left it, so the expected name
        // falls back to sceneBefore.
        std::string expected = row.moves.empty() ? sceneBefore : row.moves.back();
        EXPECT_EQ(nw.state().presentScene, expected);
        if (!row.moves.empty()) {
            EXPECT_EQ(nw.shown()->name(), expected);
            // The replaced scene must be gone, not merely hidden behind the new one, also after
            // the double move.
            EXPECT_EQ(nw.stage().children().size(), 1u);
            EXPECT_EQ(nw.prefs.getString("presentScene"), expected);
        }
        covered.insert(row.command);
    }
    // Counts distinct commands, not rows. With the 75 plain ones below it makes up the 120
    // commands of the table, so a new command changes one of the two totals.
    EXPECT_EQ(covered.size(), 45u);
}

// Takes every command that has no row in kRows, so a newly added command is held to the plain rule
// until a row is written for it.
TEST_F(Commands, EveryOtherCommandOnlyMovesToTheSceneItNames) {
    std::set<std::string> conditional;
    for (const Row& row : kRows) conditional.insert(row.command);
    int plain = 0;
    for (const NavigationCommand& command : testing_support::contentNavigation().commands()) {
        const std::string& name = command.name;
        if (conditional.count(name)) continue;
        ++plain;
        // Drops "Goto" and lowers the next letter: GotoBan6_anime gives ban6_anime. The cast is
        // needed because tolower is undefined for negative char values.
        std::string scene = name.substr(4);
        scene[0] = char(std::tolower(static_cast<unsigned char>(scene[0])));
        reset();
        std::vector<std::string> before = stateSnapshot();
        nw.audio.clear();
        ASSERT_TRUE(nw.command(name));
        nw.world->step(1.0 / 60.0);
        EXPECT_EQ(nw.shown()->name(), scene) << name;
        EXPECT_EQ(nw.state().presentScene, scene) << name;
        // Stricter than comparing sounds(): no audio event of any kind may be recorded, music
        // included.
        EXPECT_TRUE(nw.audio.events.empty()) << name;
        EXPECT_EQ(stateSnapshot(), before) << name;
    }
    EXPECT_EQ(plain, 75);
}

// The command comes from a button in kawa2, which the first move already replaces; the second move
// must still be carried out.
TEST_F(Commands, GotoHasi5CalledFromInsideTheSceneItReplacesMovesTwice) {
    // A real move instead of from(), since the button has to exist on the stage to be tapped. It
    // comes before the save baseline, so its own save is not counted.
    nw.mover().OnMove("kawa2");
    nw.world->step(1.0 / 60.0);
    nw.state().status[11] = "used";
    nw.state().po4 = true;
    int saves = nw.prefs.saveCount();

    ASSERT_TRUE(nw.tap("toHasi5"));

    EXPECT_EQ(nw.prefs.saveCount() - saves, 2);
    EXPECT_EQ(nw.state().presentScene, "hasi4");
    EXPECT_EQ(nw.prefs.getString("presentScene"), "hasi4");
    // ASSERT, because the next line indexes the first child.
    ASSERT_EQ(nw.stage().children().size(), 1u);
    EXPECT_EQ(nw.stage().children()[0]->name(), "hasi4");
}

// modori is not part of the saved game while the current scene is, so a Continue brings back
// dave2_2 without its way back. GotoUemodori then uses its default, dave2_1, although the player
// had come from dave3.
TEST_F(Commands, UemodoriAfterAContinueInsideDave2_2LeadsToDave2_1) {
    ASSERT_TRUE(nw.command("GotoUeitem1"));
    nw.world->step(1.0 / 60.0);
    EXPECT_EQ(nw.state().modori, "dave3");

    nw.startMain(true);  // the app started again, then Continue
    EXPECT_EQ(nw.shown()->name(), "dave2_2");
    EXPECT_EQ(nw.state().modori, "");
    ASSERT_TRUE(nw.command("GotoUemodori"));
    nw.world->step(1.0 / 60.0);
    EXPECT_EQ(nw.shown()->name(), "dave2_1");
}

TEST_F(Commands, RunFindsTheMoveMethodOfTheCallersObject) {
    // Valid only until the move below replaces this scene, which is why shown() is asked again
    // afterwards.
    engine::SceneObject& scene = *nw.shown();
    MoveMethod::run(*scene.getComponent<MoveMethod>(), "GotoNaka1");
    nw.world->step(1.0 / 60.0);
    EXPECT_EQ(nw.shown()->name(), "naka1");

    // The Move component's object carries no MoveMethod, so run() has nothing to hand the command
    // to: it logs a content error and the scene stays naka1.
    engine::Component& lonely = nw.mover();
    MoveMethod::run(lonely, "GotoNaka2");
    EXPECT_TRUE(nw.log.contains("content error: Move runs GotoNaka2, but its object has no MoveMethod (object "
                                "main/Move, in scenes/main)"));
    EXPECT_EQ(nw.state().presentScene, "naka1");

    // An unknown name is logged by runCommand itself, after the component has been found.
    nw.shown()->getComponent<MoveMethod>()->runCommand("GotoNowhere");
    EXPECT_TRUE(nw.log.contains("MoveMethod: there is no navigation command GotoNowhere"));
}

// Checks the table alone, with no world started. Adding a scene or command means updating the
// totals and the region counts here.
TEST(NavigationData, ScenesAndCommandsAreComplete) {
    const NavigationTable& table = testing_support::contentNavigation();
    const std::vector<std::string>& scenes = table.scenes();
    EXPECT_EQ(scenes.size(), 125u);
    // The set drops repeats, so an equal size shows that no scene is listed twice.
    EXPECT_EQ(std::set<std::string>(scenes.begin(), scenes.end()).size(), 125u);
    std::vector<std::string> prefixes;
    std::vector<size_t> perRegion;
    for (auto& region : table.regions()) {
        prefixes.push_back(region.prefix);
        perRegion.push_back(region.scenes.size());
        // rfind with position 0 can match only at the start, so it returns 0 exactly when the name
        // begins with the prefix.
        for (auto& scene : region.scenes) EXPECT_EQ(scene.rfind(region.prefix, 0), 0u) << scene;
    }
    EXPECT_EQ(prefixes, (std::vector<std::string>{"room", "niwa", "mon", "koya", "naka", "cube", "dave", "hasi", "kawa",
                                                  "tou", "ban", "aco", "enddoor"}));
    // In the order of the prefixes above; the counts add up to the 125 scenes.
    EXPECT_EQ(perRegion, (std::vector<size_t>{5, 2, 2, 12, 19, 16, 12, 4, 6, 17, 11, 17, 2}));
    // Index 9 is "tou", counting from "room" at 0.
    EXPECT_EQ(table.regions()[9].scenes,
              (std::vector<std::string>{"tou1", "tou1_anime", "tou2", "tou3", "tou4", "tou5", "tou5b", "tou5c", "tou5d",
                                        "tou5e", "tou5f", "tou6", "tou7", "tou8", "tou9", "tou10", "tou11"}));

    std::set<std::string> names;
    for (const NavigationCommand& command : table.commands()) names.insert(command.name);
    EXPECT_EQ(table.commands().size(), 120u);
    EXPECT_EQ(names.size(), 120u);
    std::set<std::string> sceneSet(scenes.begin(), scenes.end());
    // A target missing from the scene list would be a command leading to a scene the table does
    // not know.
    for (const std::string& name : names)
        for (const std::string& target : table.targets(name)) EXPECT_TRUE(sceneSet.count(target)) << name << " -> " << target;
    // targets() gives every scene a command can lead to, whatever the state: GotoNaka2_3 lists
    // both outcomes of its item 9 condition, GotoHasi5 also the second scene of its double move.
    EXPECT_EQ(table.targets("GotoNaka2_3"), (std::vector<std::string>{"naka2_2", "naka2_3"}));
    EXPECT_EQ(table.targets("GotoHasi5"), (std::vector<std::string>{"hasi5", "hasi5a", "hasi4"}));
    EXPECT_EQ(table.targets("GotoBan6_anime"), (std::vector<std::string>{"ban6_anime"}));
    // An unknown command yields an empty list, not an error.
    EXPECT_TRUE(table.targets("GotoNowhere").empty());
}
