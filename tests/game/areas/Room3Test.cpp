// Room3 and its companions Room3_gkan and Room3_neome: the cube rooms.
#include <gtest/gtest.h>

#include <cmath>

#include "game/areas/Room3.h"
#include "game/areas/Room3_gkan.h"
#include "game/areas/Room3_neome.h"
#include "tests/game/areas/AreaWorld.h"

using namespace areas_test;

namespace {

// Tests the cube rooms: Room3's set-up, its item spots and six-press lock, the four-step sequence
// of Room3_gkan and the repeating flash of Room3_neome. The operations write to the Global state,
// and showing a game scene again makes set-up read it back, so several tests act, show the scene
// once more and look at the objects. The set-up table covers the same rules by writing the state
// directly. The flash depends on time alone and is sampled against the world's clock.
void status(Global& g, int itemNumber, const char* value) { g.status[size_t(itemNumber)] = value; }

// neo1, item14 and item15 are left as the template has them; the other objects must be hidden in a
// new game, even where the template shows them.
Expectations room3Defaults() {
    return {{"door", Expect::Hidden},  {"cube2a", Expect::Hidden}, {"item14", Expect::Kept}, {"item15", Expect::Kept},
            {"neo1", Expect::Kept},    {"neo2", Expect::Hidden},   {"item17", Expect::Hidden}};
}

// As in Room2's test: letters press buttons, "!" enters, ">" leaves and comes back.
void enter(AreaWorld& w, const std::string& keys) {
    // Works letter by letter: "fae>dbc!" presses f, a and e, shows the game scene again, presses
    // d, b and c, then calls OnEnterPoti6.
    for (char k : keys) {
        if (k == '!')
            w.call<Room3>("OnEnterPoti6");
        else if (k == '>')
            w.show(w.presentScene());
        else
            w.call<Room3>(std::string("Push") + k);
    }
}

}  // namespace

TEST(Room3, SetUpFollowsItemStatusAndTa5) {
    const Expect G = Expect::Gone, S = Expect::Shown, H = Expect::Hidden;
    expectSetups("cube3_4", "cube3_5", room3Defaults(),
                 {
                     {"new game", [](Global&) {}, {}},
                     {"item 14 found", [](Global& g) { status(g, 14, "got"); }, {{"item14", G}}},
                     {"item 15 found", [](Global& g) { status(g, 15, "got"); }, {{"item15", G}}},
                     {"item 17 placed", [](Global& g) { status(g, 17, "used"); }, {{"item17", S}}},
                     {"item 14 used before ta5", [](Global& g) { status(g, 14, "used"); }, {{"item14", G}}},
                     {"moved on after item 17",
                      [](Global& g) {
                          // item17 is not listed as changed, so it falls back to hidden: its
                          // "used" status shows it only while ta5 is false.
                          status(g, 17, "used");
                          g.ta5 = true;
                      },
                      {{"neo1", H}, {"neo2", S}}},
                     {"item 14 used after ta5",
                      [](Global& g) {
                          // With ta5 set, item 14 decides about neo1: once it is used, neo1 is
                          // shown again and neo2 stays hidden, unlike in the row above.
                          g.ta5 = true;
                          status(g, 14, "used");
                      },
                      {{"item14", G}, {"neo1", S}}},
                     {"items 14 and 18 used after ta5",
                      [](Global& g) {
                          // Using item 18 as well overrides the row above and hides neo1.
                          g.ta5 = true;
                          status(g, 14, "used");
                          status(g, 18, "used");
                      },
                      {{"item14", G}, {"neo1", H}}},
                 });
}

TEST(Room3, DoorBoxAndPickups) {
    AreaWorld w;
    w.show("cube3_5");
    w.call<Room3>("DoorOpen");
    EXPECT_TRUE(w.active("door"));
    w.call<Room3>("DoorClose");
    EXPECT_FALSE(w.active("door"));
    // The sounds compared below cover all three calls, so opening and closing the door and opening
    // cube2a play a single 17 between them.
    w.call<Room3>("OpenCube2a");
    EXPECT_TRUE(w.active("cube2a"));
    EXPECT_EQ(w.sounds(), (std::vector<int>{17}));

    w.call<Room3>("OnGetItem14");
    w.call<Room3>("OnGetItem15");
    EXPECT_EQ(w.state().status[14], "got");
    EXPECT_EQ(w.state().status[15], "got");
    EXPECT_TRUE(w.gone("item14"));
    EXPECT_TRUE(w.gone("item15"));
}

TEST(Room3, LockedSpotOfItem14) {
    AreaWorld w;
    w.show("cube3_4");
    // A wrong item is refused with sound 6 and a message, and it has to stay selected in the bar.
    w.select(15);
    w.call<Room3>("OnUseItem14");
    EXPECT_EQ(w.sounds(), (std::vector<int>{6}));
    EXPECT_EQ(w.message(), "Locked.");
    EXPECT_EQ(w.bar().selected, 15);

    w.select(14);
    w.call<Room3>("OnUseItem14");
    EXPECT_EQ(w.state().status[14], "used");
    EXPECT_EQ(w.sounds(), (std::vector<int>{17, 17}));
    EXPECT_EQ(w.presentScene(), "cube3_2");
}

TEST(Room3, Item17AndLeavingRecordTa5) {
    AreaWorld w;
    w.show("cube3_5");
    // With nothing selected the spot is silent, and leaving through NeoIdou must not set ta5.
    w.call<Room3>("OnUseItem17");
    EXPECT_TRUE(w.sounds().empty());
    w.call<Room3>("NeoIdou");
    EXPECT_EQ(w.presentScene(), "cube4");
    EXPECT_FALSE(w.state().ta5);

    // NeoIdou has moved to cube4, so cube3_5 must be back on the stage before Room3 can be used
    // again.
    w.show("cube3_5");
    w.select(17);
    w.call<Room3>("OnUseItem17");
    EXPECT_EQ(w.sounds(), (std::vector<int>{8}));
    EXPECT_EQ(w.state().status[17], "used");
    EXPECT_TRUE(w.active("item17"));
    w.call<Room3>("NeoIdou2");
    EXPECT_EQ(w.presentScene(), "dave1");
    EXPECT_TRUE(w.state().ta5);

    // The status of item 17 is still "used", but ta5 is now set, so set-up hides item17 and shows
    // neo2, as in the set-up table.
    w.show("cube3_5");
    EXPECT_FALSE(w.active("item17"));
    EXPECT_TRUE(w.active("neo2"));
}

TEST(Room3, SequenceLockOpensOnlyForTheLastSixPresses) {
    struct Case {
        const char* keys;
        bool accepted;
    };
    // The entry is faedbc. "afaedbc" passes on its last six letters, "faedbca" ends in aedbca and
    // fails, and in "faedb!c!" the refused try discards the five letters before the c.
    for (const Case& c : {Case{"faedbc!", true}, Case{"afaedbc!", true}, Case{"faedb!", false},
                          Case{"faedb!c!", false}, Case{"faedbca!", false}, Case{"fae>dbc!", false}}) {
        AreaWorld w;
        w.show("cube3_4");
        enter(w, c.keys);
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(w.state().po7, c.accepted);
        EXPECT_EQ(w.presentScene(), c.accepted ? "cube3_6a" : "cube3_4");
        std::vector<int> sounds = w.sounds();
        // An accepted try ends in two sounds and a refused one in a single sound; whatever was
        // recorded earlier is left out.
        std::vector<int> last(sounds.end() - (c.accepted ? 2 : 1), sounds.end());
        EXPECT_EQ(last, (c.accepted ? std::vector<int>{4, 4} : std::vector<int>{3}));
    }
}

TEST(Room3_gkan, FourStepsEndInCube4_2) {
    AreaWorld w;
    w.show("cube4_1");
    for (const char* name : {"gohuru1", "gohuru2", "gohuru3"}) EXPECT_FALSE(w.active(name)) << name;
    // Each of the first three steps hides the picture before it and plays 8; the fourth plays 15
    // and moves on.
    w.call<Room3_gkan>("Go1");
    EXPECT_TRUE(w.active("gohuru1"));
    EXPECT_FALSE(w.active("firstcp"));
    w.call<Room3_gkan>("Go2");
    EXPECT_FALSE(w.active("gohuru1"));
    EXPECT_TRUE(w.active("gohuru2"));
    w.call<Room3_gkan>("Go3");
    EXPECT_FALSE(w.active("gohuru2"));
    EXPECT_TRUE(w.active("gohuru3"));
    w.call<Room3_gkan>("Go4");
    EXPECT_EQ(w.sounds(), (std::vector<int>{8, 8, 8, 15}));
    EXPECT_EQ(w.presentScene(), "cube4_2");
}

TEST(Room3_neome, FlashesForAFifthOfASecondEveryThreeSeconds) {
    AreaWorld w;
    w.show("cube3_1");  // its first frame runs here
    // Taken after the frame that show runs, so times are measured from the end of the first frame.
    const double start = w.world->now();
    EXPECT_FALSE(w.active("neome"));
    // On and off times of two flashes. The 3 s wait starts again when a flash ends, so the second
    // begins at 3.2 + 3.0 = 6.2 s, not at 6.0 s.
    const double edges[] = {3.0, 3.2, 6.2, 6.4};
    for (int sample = 1; sample <= 140; ++sample) {
        // Advances to an absolute target, 0.05 s per sample up to 7 s, so small clock errors do
        // not add up over 140 samples.
        w.world->advance(start + sample * 0.05 - w.world->now());
        const double t = w.world->now() - start;
        bool nearEdge = false;
        for (double e : edges) nearEdge = nearEdge || std::fabs(t - e) < 0.03;
        // Samples within 0.03 s of an edge are skipped, as the frame in which the change falls is
        // not fixed. For the first flash that leaves 3.05, 3.10 and 3.15 s, which must be lit.
        if (nearEdge) continue;
        const bool lit = (t > 3.0 && t < 3.2) || (t > 6.2 && t < 6.4);
        EXPECT_EQ(w.active("neome"), lit) << "at " << t << " s";
    }
    w.show("cube4");  // the pending flash goes with the game scene
    // Sampling ended at about 7 s and the next flash would be due at 9.4 s, so 4 s is enough to
    // reach it if it were still pending.
    w.world->advance(4);
    EXPECT_FALSE(w.logged("neome"));
}
