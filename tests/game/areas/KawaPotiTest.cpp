// The thirteen-switch board of the river.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/areas/Kawa_poti.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// Lists the numbers in ascending order, whatever the order of the flips, so results compare
// directly.
std::vector<int> picturesShown(AreaWorld& w) {
    std::vector<int> shown;
    for (int n = 1; n <= 13; ++n)
        if (w.look("sw" + std::to_string(n)) == "shown") shown.push_back(n);
    return shown;
}

// Each switch is a call of its own followed by a frame; 13 becomes "OnSw13".
void flip(AreaWorld& w, std::initializer_list<int> switches) {
    for (int n : switches) w.call<Kawa_poti>("OnSw" + std::to_string(n));
}

// The values a..m read back as one string of 0 and 1.
std::string values(const Kawa_poti& b) {
    std::string out;
    for (bool v : {b.a, b.b, b.c, b.d, b.e, b.f, b.g, b.h, b.i, b.j, b.k, b.l, b.m}) out += v ? '1' : '0';
    return out;
}
// One character per value from a to m. The zeros stand at places 1, 5, 7, 10 and 13, the same
// numbers as the five switches that open the way.
const char* const kStart = "0111010110110";

TEST(Kawa_poti, EnteringTheStartPositionIsRefused) {
    AreaWorld w;
    w.show("kawa2");
    w.call<Kawa_poti>("OnEnterKawaPo");
    EXPECT_EQ(w.sounds(), std::vector<int>{3});
    EXPECT_FALSE(w.state().po3);
    EXPECT_EQ(values(w.script<Kawa_poti>()), kStart);
    EXPECT_EQ(w.sceneName(), "kawa2");
}

TEST(Kawa_poti, TheFiveSwitchesOpenTheWay) {
    AreaWorld w;
    w.show("kawa2");
    // Deliberately out of order, since only the resulting position counts. The right position
    // alone changes nothing: po3 stays false until it is entered.
    flip(w, {13, 1, 10, 5, 7});
    EXPECT_EQ(picturesShown(w), (std::vector<int>{1, 5, 7, 10, 13}));
    EXPECT_FALSE(w.state().po3);
    w.audio.clear();
    w.call<Kawa_poti>("OnEnterKawaPo");
    EXPECT_EQ(w.sounds(), std::vector<int>{16});
    EXPECT_TRUE(w.state().po3);
    EXPECT_EQ(w.savedFlag("po3"), 1);
    EXPECT_EQ(w.sceneName(), "kawa3");
}

TEST(Kawa_poti, AWrongTryPutsTheWholeBoardBack) {
    AreaWorld w;
    w.show("kawa2");
    // The five right switches and one too many. Switch 2 alone spoils the try, and the refusal
    // resets the right ones as well.
    flip(w, {1, 5, 7, 10, 13, 2});
    w.audio.clear();
    w.call<Kawa_poti>("OnEnterKawaPo");
    EXPECT_EQ(w.sounds(), std::vector<int>{3});
    EXPECT_FALSE(w.state().po3);
    EXPECT_TRUE(picturesShown(w).empty());
    EXPECT_EQ(values(w.script<Kawa_poti>()), kStart);
    // After the reset the same five flips are needed again.
    flip(w, {1, 5, 7, 10, 13});
    w.call<Kawa_poti>("OnEnterKawaPo");
    EXPECT_TRUE(w.state().po3);
}

TEST(Kawa_poti, ASwitchFlippedThreeTimesCountsAsFlipped) {
    AreaWorld w;
    w.show("kawa2");
    // Each flip reverses the last, so three leave the switch as one would, though the sound is
    // heard three times.
    flip(w, {1, 1, 1});
    EXPECT_EQ(picturesShown(w), std::vector<int>{1});
    EXPECT_EQ(w.sounds(), (std::vector<int>{3, 3, 3}));
    flip(w, {5, 7, 10, 13});
    w.call<Kawa_poti>("OnEnterKawaPo");
    EXPECT_EQ(w.sceneName(), "kawa3");
}

TEST(Kawa_poti, TheBoardStartsOverAtEveryShowing) {
    AreaWorld w;
    w.show("kawa2");
    flip(w, {1, 2});
    // Showing the same scene again builds a new board, so flips that were not entered are lost.
    w.show("kawa2");
    EXPECT_TRUE(picturesShown(w).empty());
    EXPECT_EQ(values(w.script<Kawa_poti>()), kStart);
}

}  // namespace
