// The explorer on the tiny game of tests/fixtures/explorer: the ending and
// the walkthrough, and each kind of fault it must find (a soft-lock, an
// unreachable scene, a solution that does not open its lock).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "authoring/ExploreReport.h"
#include "authoring/ExploreState.h"
#include "authoring/Explorer.h"
#include "frontends/cli/Cli.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(ESCAPE_FIXTURES) + "/explorer";

// The base pack with the files of one fault folder laid over it, in a folder
// of the running test's own: ctest runs the tests side by side, and other
// builds on the same machine run the same tests in the same temporary folder.
std::string pack(const std::string& fault) {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path dir = fs::path(testing::TempDir()) / ("explorer-" + test + "-" + std::to_string(::getpid()) + "-" +
                                                   (fault.empty() ? std::string("game") : fault));
    fs::remove_all(dir);
    fs::copy(kFixtures + "/game", dir, fs::copy_options::recursive);
    if (!fault.empty())
        fs::copy(kFixtures + "/" + fault, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return dir.string();
}

struct Explored {
    authoring::Exploration e;
    authoring::ExploreReport report;
};

Explored explore(const std::string& dir, const authoring::ExploreLimits& limits = {}) {
    authoring::SessionOptions o;
    o.contentDir = dir;
    o.language = "en";
    authoring::Session probe;
    std::string error;
    EXPECT_TRUE(probe.open(o, error)) << error;
    std::vector<std::string> problems;
    authoring::Solutions solutions = authoring::readSolutions(probe.resources(), problems);
    EXPECT_TRUE(problems.empty());
    Explored out{authoring::Explorer(o, solutions, limits).run(), {}};
    out.report = authoring::analyse(out.e, probe.resources());
    return out;
}

int escape(const std::vector<std::string>& args, std::string& out) {
    std::vector<std::string> all = {"--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    std::istringstream in;
    std::ostringstream o, err;
    int status = cli::runMain(all, in, o, err);
    out = o.str() + err.str();
    return status;
}

bool has(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

TEST(Explore, TheTinyGameCanBeFinishedAndItsWalkthroughReplays) {
    std::string dir = pack(""), out;
    std::string walkthrough = testing::TempDir() + "explorer-walkthrough-" + std::to_string(::getpid()) + ".run";
    std::string json = testing::TempDir() + "explorer-report-" + std::to_string(::getpid()) + ".json";
    ASSERT_EQ(escape({"--content", dir, "explore", "--walkthrough", walkthrough, "--json", json}, out), 0) << out;
    EXPECT_NE(out.find("explore: ok"), std::string::npos) << out;

    // The walkthrough is a script of its own: the shortest way through the
    // lock to the ending and back to the title.
    ASSERT_EQ(escape({"--content", dir, "run", walkthrough}, out), 0) << out;
    std::ifstream script(walkthrough);
    std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("tap pushB\ntap enter\n"), std::string::npos) << text;
    EXPECT_NE(text.find("expect toplevel ending\n"), std::string::npos);
    EXPECT_EQ(text.find("restart"), std::string::npos);

    std::ifstream file(json);
    nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["endingReachable"], true);
    EXPECT_EQ(report["scenesReached"], nlohmann::json({"naka2_4", "naka2_6", "niwa3", "room1"}));
    EXPECT_EQ(report["itemsObtainable"], nlohmann::json({10}));
    EXPECT_EQ(report["softLockedStates"], 0);
    EXPECT_EQ(report["solutions"], nlohmann::json({"poti3 (naka2_4): ok"}));
}

// The pit behind the trapdoor keeps the player for good, also after a
// restart and Continue; the shortest way in is reported.
TEST(Explore, FindsTheSoftLockWithTheShortestWayIntoIt) {
    Explored x = explore(pack("softlock"));
    ASSERT_GE(x.report.ending, 0);
    ASSERT_FALSE(x.report.softLocks.empty());
    const authoring::SoftLock& pit = x.report.softLocks.front();
    EXPECT_EQ(pit.summary.scene, "koya8c");
    EXPECT_EQ(pit.path, (std::vector<std::string>{"tap StartButton", "tap trapdoor"}));
    // A restart and Continue lands in the pit again: still the one place.
    EXPECT_EQ(x.report.softLocks.size(), 1u);
    EXPECT_GT(pit.ways, 1);
    EXPECT_FALSE(x.report.problems.empty());
}

// A search stopped early knows too little to call a state stuck: a state
// whose ways on were not searched yet may still finish.
TEST(Explore, ASearchStoppedEarlyReportsNoSoftLockItCannotProve) {
    std::string dir = pack("closeup");
    Explored whole = explore(dir);
    ASSERT_EQ(whole.report.softLockedStates, 0u);
    authoring::ExploreLimits limits;
    // Stopped just after the ending was found, with states still waiting.
    limits.maxStates = size_t(whole.report.ending) + 1;
    ASSERT_LT(limits.maxStates, whole.e.states.size());
    Explored x = explore(dir, limits);
    ASSERT_GE(x.report.ending, 0);
    EXPECT_FALSE(x.report.complete);
    EXPECT_EQ(x.report.softLockedStates, 0u);
    EXPECT_TRUE(has(x.report.problems, "the search stopped at " + std::to_string(limits.maxStates) +
                                           " states: raise --max-states"));
}

TEST(Explore, ReportsUnreachableScenesAndSolutionsThatDoNotOpenTheirLock) {
    Explored lonely = explore(pack("unreachable"));
    EXPECT_EQ(lonely.report.scenesUnreachable, std::vector<std::string>{"naka3"});
    EXPECT_TRUE(has(lonely.report.problems, "game scene naka3 cannot be reached"));

    Explored bad = explore(pack("badsolution"));
    EXPECT_EQ(bad.report.ending, -1);
    EXPECT_TRUE(has(bad.report.problems, "solution poti3 (naka2_4): does not open its lock (the saved game and the "
                                         "scene stay as they were)"));
    EXPECT_TRUE(has(bad.report.scenesUnreachable, "niwa3"));
}

// A wrong entry that opens the lock is as much a fault as a solution that
// does not; so is a puzzle that nobody declared a solution for.
TEST(Explore, ReportsAWrongEntryThatOpensAndAnUndeclaredPuzzle) {
    std::string dir = pack("");
    nlohmann::json s = nlohmann::json::parse(std::ifstream(dir + "/solutions.json"), nullptr, false);
    s["poti3"]["wrong"] = s["poti3"]["solve"];
    s["ghost"] = {{"scene", "room1"}, {"solve", {"tap nothing"}}};
    std::ofstream(dir + "/solutions.json") << s.dump();
    Explored x = explore(dir);
    EXPECT_TRUE(has(x.report.problems, "solution poti3 (naka2_4): the wrong entry opens it too"));
    EXPECT_TRUE(has(x.report.problems, "solution ghost (room1): never tried: no state shows its buttons in room1"));

    std::ofstream(dir + "/solutions.json") << "{}";
    Explored none = explore(dir);
    EXPECT_TRUE(has(none.report.problems, "puzzle poti3 (shown in naka2_4) has no declared solution"));
}

// Solutions are a player's taps: a debug command would prove nothing.
TEST(Explore, ABrokenSolutionsFileAndBadArgumentsAreRefused) {
    std::string dir = pack(""), out;
    std::ofstream(dir + "/solutions.json") << R"({"poti3": {"scene": "naka2_4", "solve": "tap enter"}})";
    EXPECT_EQ(escape({"--content", dir, "explore"}, out), 1);
    EXPECT_NE(out.find("problem: solutions.json: poti3: solve: expected a list of script lines"), std::string::npos)
        << out;
    std::ofstream(dir + "/solutions.json") << R"({"poti3": {"scene": "naka2_4", "solve": ["give 10", "tap enter"]}})";
    EXPECT_EQ(escape({"--content", dir, "explore"}, out), 1);
    EXPECT_NE(out.find("problem: solutions.json: poti3: solve: \"give 10\" is not a player's action"), std::string::npos)
        << out;
    EXPECT_EQ(escape({"--content", dir, "explore", "--max-states", "none"}, out), 2);
    EXPECT_EQ(escape({"--content", dir, "explore", "--jobs", "0"}, out), 2);
    EXPECT_EQ(escape({"--content", dir, "explore", "--fast"}, out), 2);
    EXPECT_EQ(escape({"--content", dir, "explore", "--json"}, out), 2);
    EXPECT_NE(out.find("--json needs a value"), std::string::npos) << out;
}

// The search in-process, as the benchmark and these tests run it, on a pack
// that does not open: a problem that says so, not a crash.
TEST(Explore, APackThatCannotBeOpenedIsAProblem) {
    std::string dir = pack("");
    std::ofstream(dir + "/config.json") << "{ broken";
    authoring::SessionOptions o;
    o.contentDir = dir;
    authoring::Exploration e = authoring::Explorer(o, {}, {}).run();
    EXPECT_TRUE(e.states.empty());
    ASSERT_EQ(e.problems.size(), 1u);
    EXPECT_EQ(e.problems[0].rfind("the game cannot be started: ", 0), 0u) << e.problems[0];
}

// What both searches must agree on: the progress made (saved games less
// the game scene), the soft-locks with their shortest ways in, the ending's
// shortest way and the scenes never reached.
struct Findings {
    std::set<std::string> progress;
    std::vector<std::string> softLocks;  // "scene: way"
    size_t softLockedStates = 0;
    std::vector<std::string> toEnding, unreachable;
};

// A state's saved game without its game scene, the items in the slots in
// order of their numbers: which slot an item sits in depends on the order
// of the pickups, and the first way the search finds to a state decides it.
std::string progressOf(const authoring::Exploration& e, const authoring::ExploredState& s) {
    authoring::SavedRecord record = authoring::unpackRecord(authoring::recordWithScene(e.records[s.record], ""));
    std::vector<engine::PrefValue*> slots;
    std::vector<engine::PrefValue> items;
    for (auto& [key, value] : record)
        if (key.rfind("positions", 0) == 0) {
            slots.push_back(&value);
            items.push_back(value);
        }
    std::sort(items.begin(), items.end());
    for (size_t i = 0; i < slots.size(); ++i) *slots[i] = items[i];
    return authoring::packRecord(record);
}

Findings findings(const Explored& x) {
    Findings f;
    for (auto& s : x.e.states) f.progress.insert(progressOf(x.e, s));
    for (auto& lock : x.report.softLocks) {
        std::string way;
        for (auto& label : lock.path) way += label + "; ";
        f.softLocks.push_back(lock.summary.scene + ": " + way);
    }
    f.softLockedStates = x.report.softLockedStates;
    f.toEnding = x.report.pathToEnding;
    f.unreachable = x.report.scenesUnreachable;
    return f;
}

// One small pack for each way of getting stuck for good, and the packs
// without one: the search that takes the game scenes a player walks between
// freely as one state finds what the search of every position finds. The
// shortest way into the first soft-lock ends with the action that seals it.
TEST(Explore, FreeMovesAsOneFindTheSameAsEveryPositionApart) {
    struct Case {
        const char* fault;
        const char* stuckIn;     // the nearest soft-lock's game scene; "" for none
        const char* sealedBy;    // the last action of the way into it
    } cases[] = {
        {"", "", ""},
        {"closeup", "", ""},
        {"unreachable", "", ""},
        {"softlock", "koya8c", "tap trapdoor"},
        // The pliers cut the cabinet's wire and are gone; the fence needs them.
        {"spent", "naka2_6", "tap wire"},
        // Once the wire is cut the cellar's ladder no longer leads up.
        {"door", "koya8c", "tap hatch"},
        // The lock shows in the hearth's flames, gone once the back room was seen.
        {"fire", "naka3", "tap backroom"},
        // Ten stones fill the bag before the pliers are taken.
        {"fullbag", "koya2", "tap item3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("pack ") + (*c.fault ? c.fault : "game"));
        std::string dir = pack(c.fault);
        authoring::ExploreLimits plain;
        plain.freeMovesAsOne = false;
        Explored reduced = explore(dir), every = explore(dir, plain);
        Findings a = findings(reduced), b = findings(every);
        EXPECT_EQ(a.progress, b.progress);
        EXPECT_EQ(a.softLocks, b.softLocks);
        EXPECT_EQ(a.softLockedStates, b.softLockedStates);
        EXPECT_EQ(a.toEnding, b.toEnding);
        EXPECT_EQ(a.unreachable, b.unreachable);
        EXPECT_LE(reduced.e.states.size(), every.e.states.size());
        // Each place is searched once: no game scene of a progress is a
        // member of two states, nor a member of one and a state of its own.
        std::set<std::uint64_t> places;
        for (auto& s : reduced.e.states)
            for (auto& m : s.members) {
                if (m.hash) {
                    EXPECT_TRUE(places.insert(m.hash).second) << m.scene;
                }
            }
        ASSERT_GE(reduced.report.ending, 0);
        if (!*c.stuckIn) {
            EXPECT_TRUE(reduced.report.softLocks.empty()) << a.softLocks.front();
            continue;
        }
        ASSERT_FALSE(reduced.report.softLocks.empty());
        EXPECT_EQ(reduced.report.softLocks.front().summary.scene, c.stuckIn);
        EXPECT_EQ(reduced.report.softLocks.front().path.back(), c.sealedBy);
    }
}

// The workers' findings are taken in in the order of the queue: the same
// states, ids and shortest ways for any number of them.
TEST(Explore, FindsTheSameWithAnyNumberOfWorkers) {
    std::string dir = pack("softlock");
    authoring::ExploreLimits one, three;
    one.jobs = 1;
    three.jobs = 3;
    Explored a = explore(dir, one), b = explore(dir, three);
    ASSERT_EQ(a.e.states.size(), b.e.states.size());
    for (size_t s = 0; s < a.e.states.size(); ++s) {
        EXPECT_EQ(a.e.states[s].hash, b.e.states[s].hash) << s;
        EXPECT_EQ(a.e.states[s].next, b.e.states[s].next) << s;
    }
    EXPECT_EQ(a.report.pathToEnding, b.report.pathToEnding);
    EXPECT_EQ(a.report.softLockedStates, b.report.softLockedStates);
}

// A close-up opened by examining an item is searched on its own, and what
// it gives is one move of the scene it was opened over: the bottle's card
// takes two taps inside it.
TEST(Explore, FindsWhatAnItemCloseUpGivesAfterSeveralTapsInsideIt) {
    Explored x = explore(pack("closeup"));
    EXPECT_GE(x.report.ending, 0);
    EXPECT_TRUE(x.report.problems.empty()) << x.report.problems.front();
    auto holds = [](const authoring::ExploredState& s, int item) {
        return std::count(s.summary.got.begin(), s.summary.got.end(), item) > 0;
    };
    bool examined = false, throughPickup = false;
    for (auto& s : x.e.states) {
        EXPECT_NE(s.via.label, "select 13; select 13") << "the examined bottle's close-up is a state of its own";
        EXPECT_NE(s.via.label, "tap bottle") << "the close-up the bottle's pickup shows is a state of its own";
        // The close-up the pickup shows is searched too: the card comes
        // straight out of it.
        throughPickup = throughPickup || (s.via.label.rfind("tap bottle; ", 0) == 0 && holds(s, 12));
        if (!holds(s, 13) || s.via.label == "tap step0") continue;
        for (int n : s.next) examined = examined || holds(x.e.states[n], 12);
    }
    EXPECT_TRUE(examined);
    EXPECT_TRUE(throughPickup);
}

// By hint step: the key is used at naka2_6, which puts the player on the
// next step; that step is searched from the first state on it, and the
// other states on it that the first step found end that step, not a
// soft-lock.
TEST(Explore, SearchesStepByStepOfTheHintLadder) {
    authoring::ExploreLimits limits;
    limits.byHintStep = true;
    Explored x = explore(pack("steps"), limits);
    EXPECT_GE(x.report.ending, 0);
    EXPECT_TRUE(x.report.problems.empty()) << x.report.problems.front();
    ASSERT_EQ(x.report.stepLines.size(), 2u);
    EXPECT_EQ(x.report.stepLines[1].rfind("hint step 1: from game scene naka2_6", 0), 0u) << x.report.stepLines[1];
    EXPECT_EQ(x.report.softLockedStates, 0u);
}

// The game's hint button and panels over the tiny game: at each progress
// the hint is used with every outcome of the rewarded advertisement, and
// each leaves the game as it was but for the hint flags. A control of a
// hint panel that gives an item, or a panel that cannot be closed, is a
// problem of the outcomes that meet it, at the shortest way to the state;
// so is a flow that ends with a panel still open.
TEST(Explore, UsesTheHintWithEveryAdOutcomeAndFindsAFlowThatChangesTheGame) {
    std::string dir = pack("hints"), out;
    std::string json = testing::TempDir() + "explorer-hints-" + std::to_string(::getpid()) + ".json";
    ASSERT_EQ(escape({"--content", dir, "explore", "--json", json}, out), 0) << out;
    nlohmann::json report = nlohmann::json::parse(std::ifstream(json), nullptr, false);
    ASSERT_TRUE(report.is_object());
    // Five progresses with the hint button on screen, each with all four outcomes.
    EXPECT_EQ(report["hintFlowsChecked"], 20);
    EXPECT_EQ(report["endingWithoutWatchingAd"], true);
    EXPECT_EQ(report["problems"], nlohmann::json::array());

    struct Harm {
        const char* control;  // its tap gives the pliers instead
        std::set<std::string> outcomes;
        std::string firstProblem;
    };
    const Harm harms[] = {
        {"HintPage/panel/hint1/more",
         {"rewarded"},
         "hint with ad outcome rewarded changes progress at: tap StartButton"},
        {"NonLoadInfo/panel/close",
         {"failed to load"},
         "hint with ad outcome failed to load cannot be played through (the no-advertisement panel's close button "
         "(AdMobReward.CloseNonloadinfo) cannot be tapped) at: tap StartButton"},
        // Reading the hint opens the window over the page, which now stays.
        {"HintWindow/panel/close",
         {"rewarded"},
         "hint with ad outcome rewarded cannot be played through (the hint page is left open) at: tap StartButton"},
        {"HintInfo/panel/close",
         {"closed early", "declined"},
         "hint with ad outcome closed early cannot be played through (the offer's close button (Hint.CloseHintInfo) "
         "cannot be tapped) at: tap StartButton"},
    };
    for (const Harm& harm : harms) {
        SCOPED_TRACE(harm.control);
        dir = pack("hints");
        nlohmann::json main = nlohmann::json::parse(std::ifstream(dir + "/scenes/main.json"), nullptr, false);
        nlohmann::json* object = &main;
        std::istringstream path(harm.control);
        for (std::string name; std::getline(path, name, '/');)
            for (auto& child : (*object)["children"])
                if (child["name"] == name) object = &child;
        for (auto& component : (*object)["components"])
            if (component["type"] == "Button")
                component["onTap"] = {{"call", "Item.OnGet"}, {"arg", 10}, {"target", "#Item"}};
        std::ofstream(dir + "/scenes/main.json") << main.dump();
        Explored x = explore(dir);
        std::set<std::string> outcomes;
        for (auto& fault : x.e.hintFaults) outcomes.insert(fault.outcome);
        EXPECT_EQ(outcomes, harm.outcomes);
        std::vector<std::string> hintProblems;
        for (auto& p : x.report.problems)
            if (p.rfind("hint with ad outcome", 0) == 0) hintProblems.push_back(p);
        ASSERT_FALSE(hintProblems.empty());
        EXPECT_EQ(hintProblems.front(), harm.firstProblem);
    }
}

TEST(Map, DrawsTheGameScenesByRegionWithTheirLinks) {
    std::string dir = pack("unreachable"), out;
    ASSERT_EQ(escape({"--content", dir, "map"}, out), 0) << out;
    EXPECT_NE(out.find("subgraph \"cluster_naka\" {\n    label=\"naka\";\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"room1\" -> \"naka2_6\";\n"), std::string::npos);
    EXPECT_NE(out.find("\"room1\" -> \"naka2_4\";\n"), std::string::npos);
    EXPECT_NE(out.find("    \"naka3\" [style=dashed];\n"), std::string::npos);
    EXPECT_NE(out.find("    \"koya2\" [color=red, fontcolor=red];\n"), std::string::npos);
    EXPECT_EQ(escape({"--content", dir, "map", "--out"}, out), 2);
}

}  // namespace

// A packed saved game gives back the very entries, in order, whatever its
// keys and values (keys numbered past one byte, empty and non-ASCII texts,
// numbers of either sign and any size), and packs the same again; a game
// scene swapped in changes only that entry.
TEST(Explore, PackedSavedGamesKeepTheirEntries) {
    authoring::SavedRecord record;
    for (int i = 0; i < 300; ++i)
        record.emplace_back("key" + std::to_string(299 - i), i % 3 ? engine::PrefValue(-i) : engine::PrefValue(""));
    record.emplace_back("presentScene", std::string("naka2_3key"));
    record.emplace_back("名前", std::string("雪の館 \x7f"));
    record.emplace_back("lowest", std::numeric_limits<int>::min());
    record.emplace_back("highest", std::numeric_limits<int>::max());
    const std::string packed = authoring::packRecord(record);
    EXPECT_EQ(authoring::unpackRecord(packed), record);
    EXPECT_EQ(authoring::packRecord(authoring::unpackRecord(packed)), packed);
    authoring::SavedRecord moved = record;
    moved[300].second = std::string("room1");
    EXPECT_EQ(authoring::unpackRecord(authoring::recordWithScene(packed, "room1")), moved);
}
