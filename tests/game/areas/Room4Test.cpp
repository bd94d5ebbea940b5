// Room4 and Room4_gbuttn: the fourth region, its five-digit lock and its
// four-button panel.
#include <gtest/gtest.h>

#include "game/areas/Room4.h"
#include "game/areas/Room4_gbuttn.h"
#include "tests/game/areas/AreaWorld.h"

using namespace areas_test;

namespace {

// Tests the fourth region in two parts: Room4, with its pickups, wiring and five-wheel lock, and
// the panel of Room4_gbuttn, where each button has its own component. Room4 is called through the
// stage, the panel through the named button objects. Both work on the Global state, but they treat
// it differently: the lock's wheels keep their values when the game scene changes, while the panel
// starts afresh on every showing. Some tests also read the saved preferences, to check that
// progress is stored without a separate save.
void status(Global& g, int itemNumber, const char* value) { g.status[size_t(itemNumber)] = value; }

// The button number picks both the object and the operation: pressPanel(w, 2, 3) calls ChangeGbtn2
// three times on button2. Calling through the stage would reach only the first panel component
// found.
void pressPanel(AreaWorld& w, int button, int times) {
    for (int i = 0; i < times; ++i)
        w.callOn<Room4_gbuttn>("button" + std::to_string(button), "ChangeGbtn" + std::to_string(button));
}

// Joins the names of all pictures shown for the button, so two at once give "Gstart+Gbtn1" and
// none gives "". A comparison with one name thus also proves that the other pictures are hidden.
std::string pictureOf(const AreaWorld& w, int button) {
    std::string shown;
    for (const char* picture : {"Gstart", "Gbtn1", "Gbtn2", "Gbtn3", "Gbtn4"})
        if (w.active(picture + std::to_string(button))) shown += (shown.empty() ? "" : "+") + std::string(picture);
    return shown;
}

}  // namespace

TEST(Room4, SetUpRemovesWhatTheGameStateHasDone) {
    const Expect G = Expect::Gone;
    Expectations defaults;
    for (const char* name : {"picuptool", "item17", "item18", "haisen", "redlanp", "gdaial", "kabehintnon"})
        defaults[name] = Expect::Kept;
    // All the defaults are Kept, so set-up may remove objects here but neither show nor hide them.
    // Carrying item 15 changes nothing; only its use removes gdaial.
    expectSetups("dave2_1", "dave2_2", defaults,
                 {
                     {"new game", [](Global&) {}, {}},
                     {"item 16 found", [](Global& g) { status(g, 16, "used"); }, {{"picuptool", G}}},
                     {"items 17 and 18 found",
                      [](Global& g) {
                          status(g, 17, "got");
                          status(g, 18, "used");
                      },
                      {{"item17", G}, {"item18", G}}},
                     {"wiring put right", [](Global& g) { g.ta6 = true; }, {{"haisen", G}, {"redlanp", G}}},
                     {"item 15 carried", [](Global& g) { status(g, 15, "got"); }, {}},
                     {"item 15 used", [](Global& g) { status(g, 15, "used"); }, {{"gdaial", G}}},
                     {"ta7", [](Global& g) { g.ta7 = true; }, {{"kabehintnon", G}}},
                 });
}

TEST(Room4, PickupsAndTheToolOutOfReach) {
    AreaWorld w;
    w.show("dave2_1");
    w.call<Room4>("LookPicuptool");
    EXPECT_EQ(w.message(), "I can't reach it…");
    // The flag is switched while the game scene is showing, so the language has to be looked up at
    // each call.
    w.state().jpn = true;
    w.call<Room4>("LookPicuptool");
    EXPECT_EQ(w.message(), "届かないなぁ…");
    // The message of this call must be over before the checks below that expect none.
    w.world->advance(3);

    w.call<Room4>("OnGetItem17");
    w.call<Room4>("OnGetItem18");
    EXPECT_EQ(w.state().status[17], "got");
    EXPECT_EQ(w.state().status[18], "got");
    EXPECT_TRUE(w.gone("item17"));
    EXPECT_TRUE(w.gone("item18"));

    for (const char* found : {"got", "used"}) {
        // The status is written without showing the game scene again, so LookPicuptool itself must
        // check it on each call. Both values must silence it.
        status(w.state(), 16, found);
        w.call<Room4>("LookPicuptool");
        EXPECT_EQ(w.message(), "") << found;
    }
}

TEST(Room4, PanelPlaceTakesItem15ThenLeadsToThePanel) {
    AreaWorld w;
    w.show("dave2_1");
    // Tried first with nothing selected and then with the wrong item; the place must keep the
    // player in dave2_1.
    w.call<Room4>("UseItem15");
    w.select(17);
    w.call<Room4>("UseItem15");
    EXPECT_EQ(w.message(), "There is no button ...");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.presentScene(), "dave2_1");

    w.select(15);
    w.call<Room4>("UseItem15");
    EXPECT_EQ(w.state().status[15], "used");
    EXPECT_EQ(w.sounds(), (std::vector<int>{16}));
    EXPECT_EQ(w.presentScene(), "dave1_2");

    // Item 15 is in place now, so the same operation leads on with any item selected, and with
    // sound 7 instead of 16.
    w.show("dave2_1");
    EXPECT_TRUE(w.gone("gdaial"));
    w.select(17);
    w.call<Room4>("UseItem15");
    EXPECT_EQ(w.sounds(), (std::vector<int>{7}));
    EXPECT_EQ(w.presentScene(), "dave1_2");
}

TEST(Room4, WiringIsPutRightOnceAndSavedAtOnce) {
    AreaWorld w;
    w.show("dave2_1");
    w.call<Room4>("OnHaisen");
    EXPECT_TRUE(w.state().ta6);
    // Read straight from the preferences: OnHaisen has to write the flag itself, as nothing else
    // here asks for a save.
    EXPECT_EQ(w.prefs.getInt("ta6"), 1);
    EXPECT_TRUE(w.gone("haisen"));
    EXPECT_TRUE(w.gone("redlanp"));
    EXPECT_EQ(w.sounds(), (std::vector<int>{16}));

    // The second call finds the work done and must not play its sound again.
    w.clearRecords();
    w.call<Room4>("OnHaisen");
    EXPECT_TRUE(w.sounds().empty());
}

TEST(Room4, FiveDigitLockOpensFor10471) {
    struct Case {
        std::vector<int> wheels;
        bool accepted;
    };
    // The refused cases each differ from 1 0 4 7 1 in a single wheel, one at the end and one at
    // the start.
    for (const Case& c : {Case{{1, 0, 4, 7, 1}, true}, Case{{1, 0, 4, 7, 2}, false}, Case{{0, 0, 4, 7, 1}, false}}) {
        AreaWorld w;
        w.state().pass2 = c.wheels;
        w.show("dave2_1");
        w.call<Room4>("Onpass2Enter");
        EXPECT_EQ(w.state().po8, c.accepted);
        EXPECT_EQ(w.sounds(), (c.accepted ? std::vector<int>{17, 17} : std::vector<int>{2}));
        EXPECT_EQ(w.presentScene(), c.accepted ? "dave3_1a" : "dave2_1");
        EXPECT_EQ(w.prefs.getInt("po8"), c.accepted ? 1 : 0);
    }

    AreaWorld w;
    w.state().pass2 = {1, 0, 4, 7, 9};
    w.show("dave2_1");
    // The argument counts wheels from zero. Wheel 4 goes from 9 round to 0 without carrying into
    // the 7 beside it, and wheel 1 goes from 0 to 1, which gives 1 1 4 7 0.
    w.call<Room4>("Onpass1", 4);
    w.call<Room4>("Onpass1", 1);
    EXPECT_EQ(w.text("w4"), "0");
    EXPECT_EQ(w.text("w1"), "1");
    EXPECT_EQ(w.sounds(), (std::vector<int>{2, 2}));
    // Goes away and comes back to the region's other template, so the labels must be filled from
    // the state.
    w.show("dave1");
    w.show("dave2_2");
    EXPECT_EQ(w.text("w4"), "0");
    EXPECT_EQ(w.text("w1"), "1");
    EXPECT_EQ(w.state().pass2, (std::vector<int>{1, 1, 4, 7, 0}));

    w.clearRecords();
    w.call<Room4>("Onpass1", 5);  // no sixth wheel
    EXPECT_TRUE(w.logged("content error: Room4.pass2_text"));
    EXPECT_TRUE(w.sounds().empty());
}

TEST(Room4_gbuttn, EachButtonsFlagIsTrueExactlyInItsPosition) {
    // Presses (modulo four) that put each button right.
    const int correct[] = {0, 2, 3, 1};
    // Pointers to members let the loop pick the flag that belongs to the button, with index button
    // - 1.
    bool Global::*const flags[] = {&Global::g1, &Global::g2, &Global::g3, &Global::g4};
    AreaWorld w;
    for (int button = 1; button <= 4; ++button)
        for (int presses = 0; presses <= 8; ++presses) {
            // Showing the game scene puts the panel back to its start, so each count begins from
            // zero presses. Counts up to 8 go round twice: button 2 must be right after 2 and 6
            // presses and wrong after the others.
            w.show("dave1_2");
            pressPanel(w, button, presses);
            EXPECT_EQ(w.state().*flags[button - 1], presses % 4 == correct[button - 1])
                << "button " << button << ", " << presses << " presses";
        }
}

TEST(Room4_gbuttn, PicturesCycleAndStartAgainOnEveryShowing) {
    AreaWorld w;
    w.show("dave1_2");
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(pictureOf(w, b), "Gstart") << b;
    EXPECT_TRUE(w.state().g1);

    // Gstart appears only before the first press; the fifth press goes from Gbtn4 back to Gbtn1.
    const char* expected[] = {"Gbtn1", "Gbtn2", "Gbtn3", "Gbtn4", "Gbtn1"};
    for (const char* picture : expected) {
        pressPanel(w, 1, 1);
        EXPECT_EQ(pictureOf(w, 1), picture);
    }
    EXPECT_EQ(w.sounds(), (std::vector<int>(5, 16)));

    w.show("dave1_2");
    EXPECT_EQ(pictureOf(w, 1), "Gstart");
}

TEST(Room4_gbuttn, EnterAcceptsOnlyTheCombinationOfThisShowing) {
    AreaWorld w;
    w.show("dave1_2");
    // Only button 1 is right at the start, so the try is refused. It is made on button3 here and
    // on button1 below, as the panel's components share their result through the state.
    w.callOn<Room4_gbuttn>("button3", "GbuttonEnter");
    EXPECT_EQ(w.sounds(), (std::vector<int>{2}));
    EXPECT_FALSE(w.state().po9);

    // Puts buttons 2, 3 and 4 right; button 1 needs no press.
    pressPanel(w, 2, 2);
    pressPanel(w, 3, 3);
    pressPanel(w, 4, 1);
    w.show("dave1_2");  // leaving resets the panel
    w.clearRecords();
    w.callOn<Room4_gbuttn>("button1", "GbuttonEnter");
    EXPECT_EQ(w.sounds(), (std::vector<int>{2}));

    pressPanel(w, 2, 2);
    pressPanel(w, 3, 3);
    pressPanel(w, 4, 1);
    // Four presses bring button 1 full circle to its right position, so the combination still
    // holds.
    pressPanel(w, 1, 4);
    w.clearRecords();
    w.callOn<Room4_gbuttn>("button1", "GbuttonEnter");
    EXPECT_TRUE(w.state().po9);
    EXPECT_EQ(w.sounds(), (std::vector<int>{4, 4}));
    EXPECT_EQ(w.presentScene(), "dave1_1a");
}
