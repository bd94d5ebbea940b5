// Room2: the house interior.
#include <gtest/gtest.h>

#include "game/areas/Room2.h"
#include "tests/game/areas/AreaWorld.h"

using namespace areas_test;

namespace {

// Drives Room2 through its operations by name and checks the item status and flags in the shared
// Global, the objects on the stage and the sounds played. A test first shows a game scene, because
// an operation is called on the component that the current stage holds, and each call then runs
// one frame so that removals and moves can be seen. Set-up is checked by table, as differences
// from a set of defaults; the lock is driven by short key strings; timed steps are checked by
// advancing the world's clock to just before and just after they are due.
void status(Global& g, int itemNumber, const char* value) { g.status[size_t(itemNumber)] = value; }

// Kept objects must stay as the template has them, Hidden ones must be hidden even where the
// template shows them. The difference can be seen because the set-up table runs on one template
// with every object shown and one with every object hidden.
Expectations room2Defaults() {
    Expectations e;
    for (const char* name : {"naka1a1", "naka1a2", "naka1a3", "naka1b", "item10", "item11", "item6", "item9",
                             "naka3_3d", "naka3_3c", "item7"})
        e[name] = Expect::Kept;
    for (const char* name : {"naka3_3b", "naka2_3a", "naka2_3c", "naka2_7d", "naka3_4b"}) e[name] = Expect::Hidden;
    return e;
}

// Presses the lock's buttons for each letter; "!" is the entry button and
// ">" leaves the game scene and comes back.
void enter(AreaWorld& w, const std::string& keys) {
    // The letter becomes part of the operation's name, so "ab!" calls Pusha, Pushb and
    // OnEnterPoti3 in that order, with one frame after each.
    for (char k : keys) {
        if (k == '!')
            w.call<Room2>("OnEnterPoti3");
        else if (k == '>')
            w.show(w.presentScene());
        else
            w.call<Room2>(std::string("Push") + k);
    }
}

}  // namespace

TEST(Room2, SetUpFollowsItemStatusAndFlags) {
    const Expect G = Expect::Gone;
    // Each row lists only what differs from the defaults, so an empty list, as for "item 8 got",
    // demands that the state changes nothing.
    expectSetups("naka3_1", "naka3_3", room2Defaults(),
                 {
                     {"new game", [](Global&) {}, {}},
                     {"item 7 found", [](Global& g) { status(g, 7, "got"); }, {{"naka1a1", G}, {"item7", G}}},
                     {"item 5 used", [](Global& g) { status(g, 5, "used"); }, {{"naka1a2", G}, {"naka3_3d", G}}},
                     {"item 9 found", [](Global& g) { status(g, 9, "got"); }, {{"item9", G}}},
                     {"item 9 used", [](Global& g) { status(g, 9, "used"); }, {{"item9", G}, {"naka1a3", G}}},
                     {"item 8 got", [](Global& g) { status(g, 8, "got"); }, {}},
                     {"item 8 used",
                      [](Global& g) { status(g, 8, "used"); },
                      {{"naka1b", G}, {"naka3_3c", G}, {"naka3_3b", Expect::Shown}}},
                     {"item 8 used, naka3 visited",
                      [](Global& g) {
                          // Item 8 used on its own shows naka3_3b; with ta2 set as well the same
                          // object has to be gone.
                          status(g, 8, "used");
                          g.ta2 = true;
                      },
                      {{"naka1b", G}, {"naka3_3c", G}, {"naka3_3b", G}}},
                     {"items 6, 10, 11 found",
                      [](Global& g) {
                          // Both "got" and "used" appear here, since an item that was picked up
                          // and spent must not lie in its place again.
                          status(g, 6, "got");
                          status(g, 10, "used");
                          status(g, 11, "got");
                      },
                      {{"item6", G}, {"item10", G}, {"item11", G}}},
                 });
}

TEST(Room2, PickupsTakeTheirItemAndObject) {
    struct Case {
        const char* operation;
        int itemNumber;
        const char* object;
    };
    // One world serves all the pickups, so each must also work after the objects of the earlier
    // ones are gone.
    AreaWorld w;
    w.show("naka3_1");
    for (const Case& c : {Case{"OnGetItem6", 6, "item6"}, Case{"OnGetItem7", 7, "item7"}, Case{"OnGetItem9", 9, "item9"},
                          Case{"OnGetItem10", 10, "item10"}, Case{"OnGetItem11", 11, "item11"}}) {
        w.call<Room2>(c.operation);
        EXPECT_EQ(w.state().status[size_t(c.itemNumber)], "got") << c.operation;
        EXPECT_TRUE(w.gone(c.object)) << c.operation;
    }
}

TEST(Room2, Items5And8OnTheirSpots) {
    AreaWorld w;
    w.show("naka3_3");
    // Nothing is selected yet, so both spots have to stay silent.
    w.call<Room2>("OnUseItem5");
    w.call<Room2>("OnUseItem8");
    EXPECT_TRUE(w.sounds().empty());

    // Selecting clears the recorded sounds, so the list compared below holds only what the use
    // itself plays.
    w.select(5);
    w.call<Room2>("OnUseItem5");
    EXPECT_EQ(w.sounds(), (std::vector<int>{8}));
    EXPECT_EQ(w.state().status[5], "used");
    EXPECT_TRUE(w.gone("naka3_3d"));

    w.select(8);
    w.call<Room2>("OnUseItem8");
    EXPECT_EQ(w.sounds(), (std::vector<int>{14}));
    EXPECT_EQ(w.state().status[8], "used");
    EXPECT_TRUE(w.gone("naka3_3c"));
    EXPECT_TRUE(w.active("naka3_3b"));
}

TEST(Room2, SpotOfItem9WithoutItShowsAHintThatTheKeyHides) {
    AreaWorld w;
    w.show("naka3_1");
    // With no item selected the spot answers with sound 9 and the hint; the key press then hides
    // the hint without leaving naka3_1.
    w.call<Room2>("OnUseItem9");
    EXPECT_EQ(w.sounds(), (std::vector<int>{9}));
    EXPECT_TRUE(w.active("naka2_3a"));
    w.call<Room2>("OnKeyDown");
    EXPECT_FALSE(w.active("naka2_3a"));
    EXPECT_EQ(w.presentScene(), "naka3_1");
}

TEST(Room2, Item9StartsTheTimedStepsThatEndInNaka2_1) {
    AreaWorld w;
    w.show("naka3_1");
    w.select(9);
    w.call<Room2>("OnUseItem9");
    EXPECT_EQ(w.state().status[9], "used");
    EXPECT_EQ(w.presentScene(), "naka2_3key");
    EXPECT_FALSE(w.active("naka2_3c"));
    EXPECT_EQ(w.sounds(), (std::vector<int>{9}));

    // Drops the 9 played by the use, so that the 16 below can only come from the timed step.
    w.clearRecords();
    // The advances add up to 0.45, 0.55, 0.95 and 1.05 s, which brackets the two steps due at 0.5
    // s and 1.0 s.
    w.world->advance(0.45);  // speed is 0.5 s in the fixture
    EXPECT_FALSE(w.active("naka2_3c"));
    w.world->advance(0.1);
    EXPECT_TRUE(w.active("naka2_3c"));
    EXPECT_EQ(w.sounds(), (std::vector<int>{16}));
    w.world->advance(0.4);
    EXPECT_EQ(w.presentScene(), "naka2_3key");
    w.world->advance(0.1);
    EXPECT_EQ(w.presentScene(), "naka2_1");
    // The list is unchanged since the first step: the move to naka2_1 plays nothing of its own.
    EXPECT_EQ(w.sounds(), (std::vector<int>{16}));
}

TEST(Room2, LeavingNaka2_3keyDropsTheTimedSteps) {
    AreaWorld w;
    w.show("naka2_3key");
    // Leaves before the first step at 0.5 s; the 2 s that follow would cover both steps if they
    // were still pending.
    w.world->advance(0.3);
    w.show("naka1");
    w.world->advance(2);
    EXPECT_EQ(w.presentScene(), "naka1");
    EXPECT_TRUE(w.sounds().empty());

    w.show("naka3_1");  // elsewhere in the house nothing is timed
    w.world->advance(2);
    EXPECT_EQ(w.presentScene(), "naka3_1");
}

TEST(Room2, SequenceLockOpensOnlyForTheLastEightPresses) {
    struct Case {
        const char* keys;
        bool accepted;
    };
    // The entry is aaabaccb. "caaabaccb" passes because its last eight letters match, while
    // "aaabaccba" ends in aabaccba and fails. In "aaabacc!b!" the refused try clears the seven
    // letters, so the b stands alone; ">" loses the first four letters in the same way.
    for (const Case& c : {Case{"aaabaccb!", true}, Case{"caaabaccb!", true}, Case{"cbaaaabaccb!", true},
                          Case{"aaabacc!", false}, Case{"aaabacc!b!", false}, Case{"aaabaccba!", false},
                          Case{"aaab>accb!", false}, Case{"ccc!aaabaccb!", true}}) {
        // A new world for each case keeps po2, the letters pressed and the sounds of one case out
        // of the next.
        AreaWorld w;
        w.show("naka3_1");
        enter(w, c.keys);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(w.state().po2, c.accepted);
        EXPECT_EQ(w.presentScene(), c.accepted ? "naka2_6" : "naka3_1");
        std::vector<int> sounds = w.sounds();
        // Only the end of the list is compared, as earlier presses and tries may have added
        // sounds: two entries for an accepted try, one for a refused try.
        std::vector<int> last(sounds.end() - (c.accepted ? 2 : 1), sounds.end());
        EXPECT_EQ(last, (c.accepted ? std::vector<int>{4, 4} : std::vector<int>{3}));
    }
}

TEST(Room2, PhotoAndCloseUpAreNotStored) {
    AreaWorld w;
    w.show("naka3_1");
    w.call<Room2>("PhotUp");
    EXPECT_TRUE(w.active("naka2_7d"));
    w.call<Room2>("PhotDown");
    EXPECT_FALSE(w.active("naka2_7d"));
    EXPECT_EQ(w.sounds(), (std::vector<int>{8, 5}));

    // Both the photo and the close-up are left open here, so showing the game scene again proves
    // that neither is remembered.
    w.call<Room2>("PhotUp");
    w.call<Room2>("Naka3_4bLook");
    EXPECT_TRUE(w.active("naka3_4b"));
    w.show("naka3_1");
    EXPECT_FALSE(w.active("naka2_7d"));
    EXPECT_FALSE(w.active("naka3_4b"));
    w.clearRecords();
    w.call<Room2>("Naka3_4bLook");
    w.call<Room2>("Naka3_4bOut");
    EXPECT_FALSE(w.active("naka3_4b"));
    EXPECT_TRUE(w.sounds().empty());
}
