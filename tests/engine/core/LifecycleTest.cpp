// The component lifecycle and the frame loop's guarantees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Pins down when the world calls a component's hooks and delayed operations: Probe components
// append to one shared list, and the tests compare that list. SetUp empties it, registers the two
// types, adds scenes a and b and makes the world. A test then loads a scene, steps or advances the
// clock and reads what was recorded, often clearing the list first to leave the creation and start
// events out. The list lives outside the fixture, so hooks can still write to it while a world is
// being torn down.
std::vector<std::string> events;

// Records each hook as "<name>:<hook>".
struct Probe : Component {
    std::string id = "p";
    Ref<SceneObject> other;
    void onCreate() override { events.push_back(id + ":create"); }
    void onStart() override { events.push_back(id + ":start"); }
    void onUpdate(double) override { events.push_back(id + ":update"); }
    void onGui() override { events.push_back(id + ":gui"); }
    void onDestroy() override { events.push_back(id + ":destroy"); }
    void Ping() { events.push_back(id + ":ping"); }
    // Reads id and object() after asking for its own destruction. That works because the object is
    // removed in a later step; if destroy() freed it at once, both reads would touch dead memory.
    void DestroySelfAndGoOn() {
        world().destroy(object());
        events.push_back(id + ":still running, alive=" + std::to_string(object().ref().alive()));
    }
    // Names Ping as a string, so a type that offers Later has to register Ping as an operation
    // too.
    void Later() { invoke("Ping", 1.0); }
    void StopAll() { cancelInvokes(); }
    void Keep() { world().keepAcrossLoads(object()); }
    static void describe(TypeBuilder<Probe>& t) {
        t.field("id", &Probe::id);
        t.field("other", &Probe::other);
        t.op("Ping", &Probe::Ping);
        t.op("DestroySelfAndGoOn", &Probe::DestroySelfAndGoOn);
        t.op("Later", &Probe::Later);
        t.op("StopAll", &Probe::StopAll);
        t.op("Keep", &Probe::Keep);
    }
};

struct Early : Probe {
    // Repeats the entries used on "two": id is filled from the scene, Later is called by the tests
    // and Ping is what Later schedules.
    static void describe(TypeBuilder<Early>& t) {
        t.executionOrder(-10);
        t.field("id", &Early::id);
        t.op("Ping", &Early::Ping);
        t.op("Later", &Early::Later);
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The first test compares the list straight after loading, so anything left from a
        // previous test would break it.
        events.clear();
        tw.types.add<Probe>("Probe").add<Early>("Early");
        // "one" stands before "two" although "two" has the earlier execution order, so creation
        // order and start order can be told apart.
        tw.add("scenes/a.json", R"({"name":"a","children":[
              {"name":"one","components":[{"type":"Probe","id":"one"}]},
              {"name":"two","components":[{"type":"Early","id":"two"}]},
              {"name":"hidden","active":false,"components":[{"type":"Probe","id":"hidden"}]}]})");
        tw.add("scenes/b.json", R"({"name":"b","children":[{"name":"three","components":[{"type":"Probe","id":"three"}]}]})");
        tw.make();
    }
    // Uses findAny so that hidden objects are reachable, and matches derived types: "two" carries
    // an Early. The result is dereferenced unchecked, so the name has to exist and hold a Probe.
    Probe& probe(const std::string& name) { return *tw->findAny(name)->getComponent<Probe>(); }
    testing_support::TestWorld tw;
};

TEST_F(Lifecycle, CreationInPreOrderThenStartsByExecutionOrderNotCreationOrder) {
    tw->loadScene("a");
    EXPECT_EQ(events, (std::vector<std::string>{"one:create", "two:create", "hidden:create"}));
    events.clear();
    // One step finishes each pass before the next: starts, updates, then gui. Execution order
    // sorts only the starts, as the updates and gui calls keep creation order.
    tw->step(0.1);
    // "two" is an Early (execution order -10), so it starts before "one".
    EXPECT_EQ(events, (std::vector<std::string>{"two:start", "one:start", "one:update", "two:update", "one:gui",
                                                "two:gui"}));
}

TEST_F(Lifecycle, InactiveObjectsNeitherStartNorUpdateUntilShown) {
    tw->loadScene("a");
    tw->step(0.1);
    events.clear();
    tw->step(0.1);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (auto& e : events) EXPECT_EQ(e.rfind("hidden", 0), std::string::npos) << e;
    tw->findAny("hidden")->setActive(true);
    // Cleared after setActive, so the start has to come from the next step, ahead of the updates
    // of the objects already running.
    events.clear();
    tw->step(0.1);
    EXPECT_EQ(events.front(), "hidden:start");
}

TEST_F(Lifecycle, OperationThatDestroysItsOwnObjectRunsToItsEnd) {
    tw->loadScene("a");
    tw->step(0.1);
    events.clear();
    Ref<SceneObject> one = tw->find("one");
    tw->call(probe("one"), "DestroySelfAndGoOn");
    EXPECT_EQ(events, (std::vector<std::string>{"one:still running, alive=1"}));
    EXPECT_TRUE(one.alive());
    tw->step(0.1);
    EXPECT_FALSE(one.alive());
    EXPECT_EQ(events.back(), "one:destroy");
    tw->destroy(one);  // destroying an empty handle does nothing
}

TEST_F(Lifecycle, PendingInvocationIsDroppedWhenItsComponentIsDestroyed) {
    tw->loadScene("a");
    tw->step(0.1);
    tw->call(probe("one"), "Later");
    tw->call(probe("two"), "Later");
    // Both pings are due in 1 s. "two" is the control: its ping shows that timers do fire within
    // the 2 s advanced below.
    tw->destroy(tw->find("one"));
    events.clear();
    tw->advance(2.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "one:ping"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "two:ping"), 1);
}

TEST_F(Lifecycle, CancelDropsEveryPendingInvocationOfThatComponentOnly) {
    tw->loadScene("a");
    tw->step(0.1);
    tw->call(probe("one"), "Later");
    tw->call(probe("one"), "Later");
    tw->call(probe("two"), "Later");
    // "one" has two pings pending, so a cancel that dropped just the first would leave a count of
    // 1.
    tw->call(probe("one"), "StopAll");
    events.clear();
    tw->advance(2.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "one:ping"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "two:ping"), 1);
}

TEST_F(Lifecycle, DelayedInvocationsRunAtTheirTimeAndTiesInScheduledOrder) {
    tw->loadScene("a");
    tw->step(0.1);
    // Scheduled in the reverse of creation order, so creation order cannot explain the expected
    // result. The clock stops at 0.99 s, short of the 1 s delay, then passes it at 1.01 s.
    tw->call(probe("two"), "Later");
    tw->call(probe("one"), "Later");
    events.clear();
    tw->advance(0.99);
    EXPECT_EQ(std::count(events.begin(), events.end(), "one:ping"), 0);
    tw->advance(0.02);
    std::vector<std::string> pings;
    for (auto& e : events)
        if (e.find(":ping") != std::string::npos) pings.push_back(e);
    EXPECT_EQ(pings, (std::vector<std::string>{"two:ping", "one:ping"}));
}

TEST_F(Lifecycle, ManySceneRequestsInOneFrameGiveExactlyOneSwitch) {
    tw->loadScene("a");
    // Taken after scene a is loaded, so that only the requests below are counted.
    int before = tw->sceneSwitches();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(tw->requestScene("b"));
    // A refused request leaves the accepted one standing: the scene after the step is still b.
    EXPECT_FALSE(tw->requestScene("no-such-scene"));
    tw->step(0.1);
    EXPECT_EQ(tw->sceneSwitches(), before + 1);
    EXPECT_EQ(tw->sceneName(), "b");
    EXPECT_TRUE(tw.log.contains("top-level scene not found: no-such-scene"));
}

TEST_F(Lifecycle, KeptObjectSurvivesASwitchWhileItsSceneMatesAreDestroyed) {
    tw->loadScene("a");
    tw->step(0.1);
    tw->call(probe("one"), "Keep");
    // Handles taken before the switch show that the same object lives on, not a new one of that
    // name.
    Ref<SceneObject> one = tw->find("one"), two = tw->find("two");
    tw->requestScene("b");
    tw->step(0.1);
    EXPECT_TRUE(one.alive());
    EXPECT_FALSE(two.alive());
    EXPECT_TRUE(tw->find("one"));
    EXPECT_TRUE(tw->find("three"));
}

TEST_F(Lifecycle, RoutineWaitsItsSecondsUntilItEnds) {
    tw->loadScene("a");
    tw->step(0.1);
    std::vector<double> times;
    // The returned number is the wait before the next run, and nullopt ends the routine. The
    // return type is spelled out because the two returns have different types and deduction would
    // fail.
    probe("one").startRoutine(2.0, [&]() -> std::optional<double> {
        times.push_back(tw->now());
        if (times.size() == 3) return std::nullopt;
        return 2.0;
    });
    // The clock stands at 0.1, so the runs fall at 2.1, 4.1 and 6.1. Advancing to 10.1 leaves time
    // for another at 8.1, so a count of 3 proves that the routine ended.
    tw->advance(10.0, 0.5);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 2.1, 1e-6);
    EXPECT_NEAR(times[2], 6.1, 1e-6);
}

}  // namespace
