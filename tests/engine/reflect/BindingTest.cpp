// Bindings from content to operations: the argument kinds reach the
// operation as declared, and a call of the wrong kind is refused, not made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Checks that controls in a scene reach a component's operations with the right argument, and that
// mismatched calls from code return false and run nothing. Counter has an operation for each
// argument kind and writes each call down as text, so one list shows what ran, in what order and
// with which value. SetUp loads a panel with a Counter on its root and bound controls below it.
// One test taps those controls; the other bypasses them and uses the world's call().
struct Counter : Component {
    std::vector<std::string> calls;
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    // An empty reference is recorded as "none" instead of being dereferenced.
    void Pick(Ref<SceneObject> o) { calls.push_back("Pick " + (o ? o->name() : std::string("none"))); }
    void Reset() { calls.push_back("Reset"); }
    static void describe(TypeBuilder<Counter>& t) {
        t.op("Add", &Counter::Add);
        t.op("Volume", &Counter::Volume);
        t.op("Say", &Counter::Say);
        t.op("Pick", &Counter::Pick);
        t.op("Reset", &Counter::Reset);
    }
};

class Bindings : public ::testing::Test {
protected:
    void SetUp() override {
        tw.types.add<Counter>("Counter");
        // The bindings name only the type, and the Counter is found on the parent of each control.
        // "off" is bound to the same operation as "reset" but is not interactable.
        tw.add("scenes/panel.json", R"({"name": "panel", "components": [{"type": "Counter"}], "children": [
            {"name": "plus3", "rect": [0, 0, 100, 100],
             "components": [{"type": "Button", "onTap": {"call": "Counter.Add", "arg": 3}}]},
            {"name": "hello", "rect": [100, 0, 100, 100],
             "components": [{"type": "Button", "onTap": {"call": "Counter.Say", "arg": "こんにちは"}}]},
            {"name": "pickMe", "rect": [200, 0, 100, 100],
             "components": [{"type": "Button", "onTap": {"call": "Counter.Pick", "arg": "pickMe"}}]},
            {"name": "reset", "rect": [300, 0, 100, 100], "components": [{"type": "Button", "onTap": "Counter.Reset"}]},
            {"name": "off", "rect": [400, 0, 100, 100],
             "components": [{"type": "Button", "interactable": false, "onTap": "Counter.Reset"}]},
            {"name": "volume", "rect": [0, 200, 400, 50],
             "components": [{"type": "Slider", "value": 0, "onChanged": "Counter.Volume"}]}]})");
        tw.make();
        tw->loadScene("panel");
        tw->step(0.1);
        // A plain pointer, valid while the panel scene stays loaded; neither test switches scenes.
        counter = tw->find("panel")->getComponent<Counter>().get();
    }
    testing_support::TestWorld tw;
    Counter* counter = nullptr;
};

TEST_F(Bindings, EachArgumentKindReachesItsOperation) {
    // "off" is tapped last and must add nothing, so the expected list holds a single Reset.
    for (const char* name : {"plus3", "hello", "pickMe", "reset", "off"}) tw.tap(name);
    // The slider spans x 0 to 400 and y 200 to 250, so the tap is at mid-height and gives 300 /
    // 400 = 0.75. A queued tap is handled by the step that follows.
    tw->queueTap(300, 225);  // three quarters along the slider
    tw->step(0.1);
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"Add 3", "Say こんにちは", "Pick pickMe", "Reset",
                                                        "Volume " + std::to_string(0.75f)}));
}

TEST_F(Bindings, CallsOfTheWrongKindAreRefusedAndLogged) {
    EXPECT_FALSE(tw->call(*counter, "Add", std::string("three")));
    // An argument too many is refused, not dropped.
    EXPECT_FALSE(tw->call(*counter, "Reset", 1));
    EXPECT_FALSE(tw->call(*counter, "Missing"));
    // The false results alone would not show that the operations were left uncalled.
    EXPECT_TRUE(counter->calls.empty());
    EXPECT_TRUE(tw.log.contains("Counter.Add takes an integer, not a text"));
    EXPECT_TRUE(tw.log.contains("no operation Missing on Counter"));
    // An integer is a fine number for a float operation.
    EXPECT_TRUE(tw->call(*counter, "Volume", 2));
    // The integer 2 arrives as 2.0f and is recorded with six decimals, as "Volume 2.000000". As
    // the only entry, it also shows that the refused calls left no trace.
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"Volume " + std::to_string(2.0f)}));
}

}  // namespace
