// The seventh region: items 16, 18 and 19, the button and the final lever.
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/audio/RecordingAudio.h"
#include "game/areas/Room7.h"
#include "tests/game/areas/AreaWorld.h"

using areas_test::AreaWorld;

namespace {

// Looks through the whole audio record for a stop event, whatever came before or after it. The
// sound lists compared elsewhere are lists of numbers, so a stop needs this check of its own.
bool musicStopped(const AreaWorld& w) {
    for (auto& e : w.audio.events)
        if (e.kind == engine::AudioEvent::Stop) return true;
    return false;
}

// One pull of the lever: three inputs, then what is expected. leverUp and leverDown are read only
// when scene is "aco1", so a case that leaves the scene can hold empty strings there.
struct LeverCase {
    bool wiringRight;
    bool dogPlaced;
    bool japanese;
    std::vector<int> sounds;
    const char* message;
    const char* scene;
    const char* leverUp;
    const char* leverDown;
};

class Room7Lever : public ::testing::TestWithParam<LeverCase> {};

TEST_P(Room7Lever, AnswersByTheWiringFirstAndThenItem18) {
    const LeverCase& c = GetParam();
    AreaWorld w;
    // The state is filled in before aco1 is shown, so both set-up and the lever handler see the
    // same values.
    w.state().ta6 = c.wiringRight;
    if (c.dogPlaced) w.state().status[18] = "used";
    w.state().jpn = c.japanese;
    w.show("aco1");
    w.call<Room7>("OnReba");
    EXPECT_EQ(w.sounds(), c.sounds);
    EXPECT_EQ(w.message(), c.message);
    EXPECT_EQ(w.sceneName(), c.scene);
    // This works in both directions: the pull that reaches aco5 must stop the music, and a refused
    // pull must not.
    EXPECT_EQ(musicStopped(w), std::string(c.scene) == "aco5");
    if (std::string(c.scene) == "aco1") {
        EXPECT_EQ(w.look("rebaUp"), c.leverUp);
        EXPECT_EQ(w.look("rebaDown"), c.leverDown);
    }
}

// The second case has item 18 placed but the wiring wrong, and still gets "nothing happens", which
// proves that the wiring is tested first. With the wiring right and no item 18, the answer changes
// to the dog message and the lever stays up. Only both together give sound 11, no message and
// aco5.
INSTANTIATE_TEST_SUITE_P(
    Answers, Room7Lever,
    ::testing::Values(LeverCase{false, false, false, {5}, "Nothing happens.", "aco1", "hidden", "shown"},
                      LeverCase{false, true, true, {5}, "何もおこらない", "aco1", "hidden", "shown"},
                      LeverCase{true, false, false, {5}, "Let's escape with that dog!", "aco1", "shown", "hidden"},
                      LeverCase{true, false, true, {5}, "あいつも一緒に脱出するかな", "aco1", "shown", "hidden"},
                      LeverCase{true, true, false, {11}, "", "aco5", "", ""}));

// The state is untouched, so the wiring counts as wrong and OnReba leaves the lever down, as in
// the first table case. OffReba then has a lowered lever to put back.
TEST(Room7, TheLeverGoesBackUpWhenLetGo) {
    AreaWorld w;
    w.show("aco1");
    w.call<Room7>("OnReba");
    w.call<Room7>("OffReba");
    EXPECT_EQ(w.look("rebaUp"), "shown");
    EXPECT_EQ(w.look("rebaDown"), "hidden");
}

TEST(Room7, TheButtonWorksOnce) {
    AreaWorld w;
    w.show("aco1");
    EXPECT_EQ(w.look("kabehintnon"), "shown");
    w.call<Room7>("OnButton");
    EXPECT_EQ(w.sounds(), (std::vector<int>{11, 12}));
    EXPECT_TRUE(w.state().ta7);
    EXPECT_EQ(w.sceneName(), "aco4_1");

    w.show("aco1");
    EXPECT_EQ(w.look("kabehintnon"), "hidden");
    // The second press finds ta7 already set: it answers with 16 instead of 11 and 12, and stays
    // in aco1.
    w.call<Room7>("OnButton");
    EXPECT_EQ(w.sounds(), std::vector<int>{16});
    EXPECT_EQ(w.sceneName(), "aco1");
}

// Placing item 18 changes the open scene directly, so the picture is checked at once, without a
// new showing. The wrong item 17 is tried first and must change nothing.
TEST(Room7, Item18IsPlacedWithoutAMoveAndStaysPlaced) {
    AreaWorld w;
    w.show("aco1");
    EXPECT_EQ(w.look("item18"), "hidden");
    w.select(17);
    w.call<Room7>("OnUseItem18");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.look("item18"), "hidden");

    w.select(18);
    w.call<Room7>("OnUseItem18");
    EXPECT_EQ(w.sounds(), std::vector<int>{8});
    EXPECT_EQ(w.look("item18"), "shown");
    EXPECT_EQ(w.state().status[18], "used");
    EXPECT_EQ(w.sceneName(), "aco1");

    w.state().ta9 = true;
    // A new showing has to rebuild the placed item from its "used" status, not from what the last
    // showing left on screen.
    w.show("aco1");
    EXPECT_EQ(w.look("item18"), "shown");
    EXPECT_EQ(w.look("neo3"), "shown");
    EXPECT_EQ(w.look("neo4"), "shown");
}

// The item is spent and the scene moves on, but the handler plays nothing. A sound added here
// would break the test.
TEST(Room7, Item16IsSpentSilently) {
    AreaWorld w;
    w.show("aco1");
    w.select(16);
    w.call<Room7>("OnUseItem16");
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_EQ(w.state().status[16], "used");
    EXPECT_EQ(w.sceneName(), "aco2_2");
}

// Follows item 19 through its statuses: once "got", item19 is gone but minirebanon still shows;
// once "used", minirebanon goes too.
TEST(Room7, Item19IsHandedOutAndGoneFromLaterShowings) {
    AreaWorld w;
    w.show("aco1");
    w.call<Room7>("OnGetItem19");
    EXPECT_EQ(w.state().status[19], "got");
    EXPECT_EQ(w.sceneName(), "aco2_1");

    w.show("aco1");
    EXPECT_EQ(w.look("item19"), "gone");
    EXPECT_EQ(w.look("minirebanon"), "shown");
    // The item is used up in the sixth region, so its status is written directly here instead of
    // being played through.
    w.state().status[19] = "used";
    w.show("aco1");
    EXPECT_EQ(w.look("minirebanon"), "gone");
}

// A refused pickup must leave all three things alone: the status stays empty, the scene does not
// move, and the object can still be taken later.
TEST(Room7, AFullBagKeepsItem19Here) {
    AreaWorld w;
    w.show("aco1");
    w.fillBar(19);
    w.call<Room7>("OnGetItem19");
    EXPECT_EQ(w.state().status[19], "");
    EXPECT_EQ(w.sceneName(), "aco1");
    EXPECT_EQ(w.look("item19"), "shown");
}

// aco3 serves as a scene without the objects the lever handlers look for. OnReba still plays its
// refusal sound 5, OffReba adds none, and the problem shows up only in the log.
TEST(Room7, TheLeverInATemplateWithoutItsObjectsLogsInsteadOfCrashing) {
    AreaWorld w;
    w.show("aco3");
    w.call<Room7>("OnReba");
    w.call<Room7>("OffReba");
    EXPECT_EQ(w.sounds(), std::vector<int>{5});
    const std::vector<std::string> errors = w.errors();
    ASSERT_FALSE(errors.empty());
    bool namesMessage = false;
    // One entry naming Room7.message is enough. Other missing objects may log errors of their own
    // without failing the test.
    for (auto& e : errors) namesMessage = namesMessage || e.find("Room7.message") != std::string::npos;
    EXPECT_TRUE(namesMessage);
}

}  // namespace
