// Room1: the garden, the gate and the hut.
#include <gtest/gtest.h>

#include "game/areas/Room1.h"
#include "tests/game/areas/AreaWorld.h"

using namespace areas_test;

namespace {

// An item's status is "" until it is found, then "got", then "used".
void status(Global& g, int itemNumber, const char* value) { g.status[size_t(itemNumber)] = value; }

// Only objects named here or in a case's changes are checked, so a new object of the area must be
// added to be covered.
const std::vector<std::string> kRoom1Objects = {"niwa1a", "mon1a",  "koya1a1", "koya1a2", "item5",   "koya2a",
                                                "koya3a", "item1",  "butterfly", "koya4a", "koya5a",  "item4",
                                                "koya8a", "niwa2a1", "niwa2a2", "item0"};

// Shown rather than Kept, so set-up has to switch these objects on even where the template hides
// them. koya5a is the one exception and is overridden after the loop.
Expectations room1Defaults() {
    Expectations e;
    for (auto& name : kRoom1Objects) e[name] = Expect::Shown;
    e["koya5a"] = Expect::Hidden;
    return e;
}

}  // namespace

TEST(Room1, SetUpFollowsItemStatusAndFlags) {
    const Expect G = Expect::Gone;
    // Each row is compared with the defaults, not with the row before, so "item 0 used" repeats
    // the two objects already gone when it was found and adds koya2a and koya3a. Finding item 10
    // changes no object; only its use does.
    expectSetups("koya3", "koya4", room1Defaults(),
                 {
                     {"new game", [](Global&) {}, {}},
                     {"ta1", [](Global& g) { g.ta1 = true; }, {{"niwa1a", G}, {"mon1a", G}}},
                     {"item 0 found", [](Global& g) { status(g, 0, "got"); }, {{"item0", G}, {"niwa2a1", G}}},
                     {"item 0 used",
                      [](Global& g) { status(g, 0, "used"); },
                      {{"item0", G}, {"niwa2a1", G}, {"koya2a", G}, {"koya3a", G}}},
                     {"item 1 found", [](Global& g) { status(g, 1, "got"); }, {{"item1", G}, {"butterfly", G}}},
                     {"item 4 found", [](Global& g) { status(g, 4, "got"); }, {{"item4", G}}},
                     {"item 4 used",
                      [](Global& g) { status(g, 4, "used"); },
                      {{"item4", G}, {"koya5a", Expect::Shown}}},
                     {"item 5 found", [](Global& g) { status(g, 5, "got"); }, {{"koya1a1", G}, {"item5", G}}},
                     {"item 10 found", [](Global& g) { status(g, 10, "got"); }, {}},
                     {"item 10 used",
                      [](Global& g) { status(g, 10, "used"); },
                      {{"koya1a2", G}, {"koya4a", G}, {"koya8a", G}, {"niwa2a2", G}}},
                 });
}

TEST(Room1, TemplateWithoutObjectsSetsUpQuietlyAndLogsWhatAnOperationLacks) {
    AreaWorld w;
    // This template lacks the objects the script refers to. Set-up must accept that silently, and
    // only an operation that needs one may report it.
    w.show("koya6");
    EXPECT_FALSE(w.logged("content error"));

    w.select(4);
    w.call<Room1>("OnUseItem4");
    // The item is spent even though the object it should reveal is absent.
    EXPECT_EQ(w.state().status[4], "used");
    EXPECT_TRUE(w.logged("content error: Room1.koya5a"));

    w.clearRecords();
    w.call<Room1>("OnUseItem10");
    EXPECT_TRUE(w.logged("content error: Room1.message"));

    w.clearRecords();
    // On a full template a wheel turn and a refused entry each play sound 2. Here a single 2 is
    // heard and the digit is still 0, so the turn was abandoned at the absent text.
    w.call<Room1>("Onpass1", 0);
    w.call<Room1>("Onpass1Enter");
    EXPECT_TRUE(w.logged("content error: Room1.pass1_text"));
    EXPECT_EQ(w.state().pass1[0], 0);
    EXPECT_EQ(w.sounds(), (std::vector<int>{2}));
    EXPECT_FALSE(w.state().po1);
}

TEST(Room1, PickupRemovesItsObjectOnlyWhenTheBarTakesTheItem) {
    AreaWorld w;
    w.show("koya3");
    w.call<Room1>("OnGetItem5");
    EXPECT_EQ(w.state().status[5], "got");
    EXPECT_TRUE(w.gone("item5"));
    EXPECT_TRUE(w.active("koya1a1"));  // changes only at the next set-up
    EXPECT_EQ(w.sounds(), (std::vector<int>{1}));

    AreaWorld full;
    full.show("koya3");
    // Item 0 itself is kept out of the bar, so the pickup fails for want of a free slot and not
    // because the item is already carried.
    full.fillBar(0);
    full.call<Room1>("OnGetItem0");
    EXPECT_EQ(full.state().status[0], "");
    EXPECT_FALSE(full.gone("item0"));
}

TEST(Room1, LockedDoorOpensWithItem4AndLeadsIntoTheHouse) {
    AreaWorld w;
    w.show("koya4");
    // A wrong item is selected: the door stays locked and the selection is not lost.
    w.select(5);
    w.call<Room1>("OnUseItem4");
    EXPECT_EQ(w.sounds(), (std::vector<int>{6}));
    EXPECT_EQ(w.message(), "Locked.");
    EXPECT_EQ(w.bar().selected, 5);

    // The language is read at each use, so the same scene answers in Japanese without being shown
    // again.
    w.state().jpn = true;
    w.call<Room1>("OnUseItem4");
    EXPECT_EQ(w.message(), "鍵がかかっている");
    w.state().jpn = false;

    // Opening and entering are two steps: this use reveals koya5a and stays in koya4, and the next
    // one leads inside.
    w.select(4);
    w.call<Room1>("OnUseItem4");
    EXPECT_EQ(w.state().status[4], "used");
    EXPECT_EQ(w.sounds(), (std::vector<int>{7}));
    EXPECT_TRUE(w.active("koya5a"));
    EXPECT_EQ(w.presentScene(), "koya4");

    w.world->advance(3);
    w.clearRecords();
    // The status "used" now decides, so the same operation goes to naka1 without a sound or
    // message.
    w.call<Room1>("OnUseItem4");
    EXPECT_EQ(w.presentScene(), "naka1");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.message(), "");
}

TEST(Room1, Item0AndTheWire) {
    AreaWorld w;
    w.show("koya3");
    // Without the item selected this does nothing and says nothing, unlike the wire below, which
    // answers with a message.
    w.call<Room1>("OnUseItem0");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_FALSE(w.gone("koya3a"));

    w.select(0);
    w.call<Room1>("OnUseItem0");
    EXPECT_EQ(w.sounds(), (std::vector<int>{17}));
    EXPECT_TRUE(w.gone("koya3a"));
    EXPECT_EQ(w.state().status[0], "used");

    w.clearRecords();
    w.call<Room1>("OnUseItem10");
    EXPECT_EQ(w.message(), "It is fixed with a wire.");
    EXPECT_TRUE(w.sounds().empty());

    // Using item 10 also moves the player on, and the frame run by `call` has already carried out
    // that move when the scene is read.
    w.select(10);
    w.call<Room1>("OnUseItem10");
    EXPECT_EQ(w.state().status[10], "used");
    EXPECT_EQ(w.sounds(), (std::vector<int>{9, 19}));
    EXPECT_EQ(w.presentScene(), "koya8c");
}

TEST(Room1, WayToTheCubeRoomsOpensWithTa1) {
    AreaWorld w;
    w.show("koya3");
    // Refused without ta1, leaving the player in place. Once the way is open, going through also
    // records ta10.
    w.call<Room1>("GoCube1");
    EXPECT_EQ(w.presentScene(), "koya3");
    w.state().ta1 = true;
    w.call<Room1>("GoCube1");
    EXPECT_EQ(w.presentScene(), "cube1");
    EXPECT_TRUE(w.state().ta10);
}

TEST(Room1, DigitLockWheelsWrapAndOnly384OnTheFirstThreeOpensIt) {
    struct Case {
        std::vector<int> wheels;
        bool accepted;
    };
    // The fourth wheel is ignored: 3 8 4 opens with 0 or 7 behind it. The row 4 8 3 has the right
    // digits in the wrong order and must fail.
    for (const Case& c : std::vector<Case>{{{3, 8, 4, 0}, true}, {{3, 8, 4, 7}, true}, {{3, 8, 5, 0}, false},
                                           {{4, 8, 3, 0}, false}}) {
        AreaWorld w;
        w.state().pass1 = c.wheels;
        w.show("koya3");
        w.call<Room1>("Onpass1Enter");
        EXPECT_EQ(w.state().po1, c.accepted);
        EXPECT_EQ(w.sounds(), (c.accepted ? std::vector<int>{4, 4} : std::vector<int>{2}));
        EXPECT_EQ(w.presentScene(), c.accepted ? "koya7b" : "koya3");
    }

    AreaWorld w;
    // Turning the first wheel takes 9 round to 0 and the second goes from 2 to 3, while the other
    // two stay. The digits are set before `show`, which copies them into the texts.
    w.state().pass1 = {9, 2, 0, 0};
    w.show("koya3");
    EXPECT_EQ(w.text("w0"), "9");
    w.call<Room1>("Onpass1", 0);
    w.call<Room1>("Onpass1", 1);
    EXPECT_EQ(w.text("w0"), "0");
    EXPECT_EQ(w.text("w1"), "3");
    EXPECT_EQ(w.state().pass1, (std::vector<int>{0, 3, 0, 0}));
    EXPECT_EQ(w.sounds(), (std::vector<int>{2, 2}));

    // The digits live in the game state, not in the scene, so after a visit elsewhere another
    // template of the area shows the same 0 and 3.
    w.show("naka1");
    w.show("koya4");
    EXPECT_EQ(w.text("w0"), "0");
    EXPECT_EQ(w.text("w1"), "3");
}
