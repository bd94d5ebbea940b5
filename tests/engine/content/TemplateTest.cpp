// Templates: what the loader refuses (with the file, object and field in the
// message) and what an instance's references point at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TemplateCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Templates written as JSON are loaded, refused or instantiated, and the outcome is read from
// error lists, the log and the objects made. The component below gives them something to refer to:
// references to objects and labels, a number, and operations that take an integer, nothing or an
// object. Tests of refusals ask a TemplateCache directly and need no world. The others add their
// files, make the world and then instantiate, after which references and bindings are followed to
// the objects they point at.
struct Holder : Component {
    Ref<SceneObject> bulb, self, pointed;
    Ref<Label> label;
    std::vector<Ref<Label>> labels;
    int count = 0;
    void Take(int n) { count += n; }
    void Clear() { count = 0; }
    void Point(Ref<SceneObject> at) { pointed = at; }
    static void describe(TypeBuilder<Holder>& t) {
        t.field("bulb", &Holder::bulb);
        t.field("self", &Holder::self);
        t.field("label", &Holder::label);
        t.field("labels", &Holder::labels);
        t.field("count", &Holder::count);
        t.op("Take", &Holder::Take);
        t.op("Clear", &Holder::Clear);
        t.op("Point", &Holder::Point);
    }
};

// One faulty component list and the single message it must produce.
struct Refusal {
    const char* components;  // of the object "door" under the root "room"
    const char* message;
};

class Templates : public ::testing::Test {
protected:
    // Holder must be registered before a template that names it is read; otherwise it would be
    // refused as an unknown component type, as Lamp is below.
    void SetUp() override { tw.types.add<Holder>("Holder"); }
    testing_support::TestWorld tw;
};

TEST_F(Templates, RefusesUnknownNamesAndWrongKindsNamingFileObjectAndField) {
    // Where a binding calls Holder without a target, a Holder stands on the same object so that
    // the lookup succeeds and the fault under test is the one reported; the case with just a
    // Button leaves it out on purpose. The Slider case differs from the Button ones in that the
    // control itself passes a value, a number, which Take cannot accept as an integer.
    const Refusal cases[] = {
        {R"([{"type": "Button", "colour": "#ff0000"}])", "scenes/room.json: room/door: Button.colour: unknown field"},
        {R"([{"type": "Lamp"}])", "scenes/room.json: room/door: Lamp: unknown component type"},
        {R"([{"type": "Holder"}, {"type": "Button", "onTap": "Holder.Open"}])",
         "scenes/room.json: room/door: Button.onTap: binding names unknown operation Holder.Open"},
        {R"([{"type": "Holder"}, {"type": "Button", "onTap": {"call": "Holder.Take", "arg": "three"}}])",
         "scenes/room.json: room/door: Button.onTap: Holder.Take takes an integer"},
        {R"([{"type": "Holder"}, {"type": "Button", "onTap": "Holder.Take"}])",
         "scenes/room.json: room/door: Button.onTap: Holder.Take takes an integer"},
        {R"([{"type": "Holder"}, {"type": "Slider", "onChanged": "Holder.Take"}])",
         "scenes/room.json: room/door: Slider.onChanged: Holder.Take takes an integer, but this control passes a number"},
        {R"([{"type": "Holder"}, {"type": "Button", "onTap": {"call": "Holder.Clear", "arg": 1}}])",
         "scenes/room.json: room/door: Button.onTap: Holder.Clear takes no argument"},
        {R"([{"type": "Holder", "count": 1.5}])", "scenes/room.json: room/door: Holder.count: expected an integer"},
        {R"([{"type": "Holder", "bulb": "lamp/bulb"}])",
         "scenes/room.json: room/door: Holder.bulb: no object at path \"lamp/bulb\" in this template"},
        {R"([{"type": "Button", "onTap": "Holder.Clear"}])",
         "scenes/room.json: room/door: Button.onTap: no Holder on this object or above it; give a \"target\""},
        {R"([{"type": "Picture", "sprite": "pictures/none"}])",
         "scenes/room.json: room/door: Picture.sprite: picture \"pictures/none\" not found"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.components);
        // The cases share the name scenes/room.json, so each gets a new cache; one kept from the
        // case before could hand back what it had read then.
        TemplateCache cache(tw.types, tw.resources);
        // The case's array completes the object "door". The closing text then ends the door, the
        // list of children and the root, in that order.
        tw.resources.add("scenes/room.json", std::string(R"({"name": "room", "children": [{"name": "door", "components": )") +
                                                 c.components + "}]}");
        std::vector<std::string> errors;
        EXPECT_EQ(cache.get("scenes/room", &errors), nullptr);
        // Comparing the whole list also proves that one fault gives one message, with no follow-up
        // errors.
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

// Three ways to fail: a value of the wrong kind, text that is not JSON, and a name with no file.
// In each case instantiate returns an empty reference.
TEST_F(Templates, ABrokenTemplateInstantiatesNothingAndLogsItsProblem) {
    // A problem of a child names the child, not its parent.
    tw.add("gameScenes/broken.json", R"({"name": "broken", "children": [{"name": "x", "active": "yes"}]})");
    // The text breaks off after the comma, so it fails as JSON before its fields can be looked at.
    tw.add("gameScenes/garbled.json", R"({"name": "garbled", )");
    tw.make();
    EXPECT_FALSE(tw->instantiate("gameScenes/broken", tw->sceneRoot()));
    EXPECT_FALSE(tw->instantiate("gameScenes/garbled", tw->sceneRoot()));
    EXPECT_FALSE(tw->instantiate("gameScenes/absent", tw->sceneRoot()));
    // Nothing may be left behind, not even the root object "broken", whose own fields are fine:
    // the fault is in its child.
    EXPECT_TRUE(tw->sceneRoot().children().empty());
    EXPECT_TRUE(tw.log.contains("gameScenes/broken.json: broken/x: active: expected true or false"));
    EXPECT_TRUE(tw.log.contains("gameScenes/garbled.json: not valid JSON"));
}

// Extreme input must end in an ordinary error message. The nesting is deep enough that a reader
// recursing without a limit could run out of stack.
TEST_F(Templates, RefusesRunawayNestingAndAbsurdRectsNamingFileAndObject) {
    struct Case {
        std::string text, message;
    };
    std::string deep = R"({"name": "room")";
    // Each turn opens a child inside the last one, and the second loop closes as many. With one
    // turn the text would be {"name": "room", "children": [{"name": "n"}]}, so the JSON is
    // well-formed and depth is its one fault.
    for (int i = 0; i < 100000; ++i) deep += R"(, "children": [{"name": "n")";
    for (int i = 0; i < 100000; ++i) deep += "}]";
    deep += "}";
    // The object named in the error is 64 levels below the root: "room" followed by 64 times "/n".
    // That object is still allowed; its children are what goes too deep.
    std::string at64 = "room";
    for (int i = 0; i < 64; ++i) at64 += "/n";
    // 1e308 is still a finite double, so the range check has to catch it, not the number parser.
    // In the last case 1e6 is ten times the allowed 100000, and the message names the child.
    const Case cases[] = {
        {deep, "scenes/room.json: " + at64 + ": children: objects nested more than 64 levels deep"},
        {R"({"name": "room", "rect": [0, 0, 1e308, -1e308]})",
         "scenes/room.json: room: rect: expected a position within +-100000 and a width and height from 0 to that"},
        {R"({"name": "room", "children": [{"name": "door", "rect": [1e6, 0, 10, 10]}]})",
         "scenes/room.json: room/door: rect: expected a position within +-100000 and a width and height from 0 to that"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TemplateCache cache(tw.types, tw.resources);
        tw.resources.add("scenes/room.json", c.text);
        std::vector<std::string> errors;
        EXPECT_EQ(cache.get("scenes/room", &errors), nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

// Two instances of one template are compared. If references were resolved once for the template,
// both would point at the objects of the first instance.
TEST_F(Templates, ReferencesInsideATemplatePointIntoEachNewInstance) {
    tw.addFixtures("cli/templates");
    tw.make();
    auto first = tw->instantiate("lamp", tw->sceneRoot());
    auto second = tw->instantiate("lamp", tw->sceneRoot());
    ASSERT_TRUE(first && second);
    for (auto& instance : {first, second}) {
        Holder& h = *instance->getComponent<Holder>();
        EXPECT_EQ(h.self.get(), instance.get());
        EXPECT_EQ(h.bulb.get(), instance->child("bulb"));
        // The field refers to a component, so the object that owns the label is compared with the
        // one found by path.
        EXPECT_EQ(&h.label->object(), instance->child("bulb/text"));
    }
    // Guards against both instances sharing one bulb, which comparing each with its own children
    // shows less directly.
    EXPECT_NE(first->getComponent<Holder>()->bulb, second->getComponent<Holder>()->bulb);
}

TEST_F(Templates, NamedObjectsListsTwinsAndBindingsResolveInEachInstance) {
    tw.addFixtures("cli/templates");
    tw.make();
    // This object lies outside the template, and the board's bulb must end up pointing at it, so
    // it is created before the first board.
    auto keeper = tw->createObject("keeper", tw->sceneRoot());
    // The second round shows that resolving names for one board leaves nothing behind that would
    // misdirect the next.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The count of log lines below is for this round alone.
        tw.log.clear();
        auto board = tw->instantiate("switchboard", tw->sceneRoot());
        ASSERT_TRUE(board);
        Holder& h = *board->getComponent<Holder>();
        SceneObject* twin = board->child("twin");
        EXPECT_EQ(h.bulb.get(), keeper.get());
        // A named object that is missing from the world leaves the reference empty and logs one
        // line, but the board is still made. A wrong path inside the template, by contrast, makes
        // the cache refuse the whole template.
        EXPECT_FALSE(h.self);
        ASSERT_EQ(tw.log.lines().size(), 1u);
        EXPECT_EQ(tw.log.lines()[0].text,
                  "content error: Holder.self refers to \"#nobody\", which is not there (object switchboard, in switchboard)");
        EXPECT_EQ(&h.label->object(), twin->child("text"));
        ASSERT_EQ(h.labels.size(), 2u);
        EXPECT_EQ(&h.labels[0]->object(), board->child("a/text"));
        // Both fields must lead to the same label, the one under the twin, though one is a single
        // reference and the other an entry in a list.
        EXPECT_EQ(h.labels[1], h.label);

        ASSERT_TRUE(board->getComponent<Button>()->onTap_.fire(*board->getComponent<Button>()));
        // The count starts at 0 on each new board and Take adds to it, so 3 means that this
        // board's Holder was called, and not the one from the round before.
        EXPECT_EQ(h.count, 3);
        Button& pointer = *board->child("a")->getComponent<Button>();
        ASSERT_TRUE(pointer.onTap_.fire(pointer));
        // Here the binding passes an object, and it must be the twin of this very board.
        EXPECT_EQ(h.pointed.get(), twin);
        // The old board has to be gone before the next round, or two boards with objects of the
        // same names would stand side by side. The step gives the world a frame after the
        // destruction.
        tw->destroy(board);
        tw->step(0.1);
    }
}

}  // namespace
