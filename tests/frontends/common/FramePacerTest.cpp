// Frame pacing: the frame rate while the picture changes, otherwise a wait
// until the next timed event, or for input alone when nothing is due.
#include <gtest/gtest.h>

#include "frontends/common/FramePacer.h"
#include "tests/support/TestWorld.h"

namespace {

using frontend::FramePacer;

engine::DisplayList listWithText(const std::string& text) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    c.text = text;
    return {{c}};
}

TEST(FramePacer, RunsAtTheFrameRateOnlyWhileThePictureChanges) {
    testing_support::TestWorld tw;
    tw.make();
    FramePacer pacer;
    EXPECT_TRUE(pacer.frameDrawn(listWithText("a")));
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), FramePacer::kFrameSeconds);
    EXPECT_FALSE(pacer.frameDrawn(listWithText("a")));
    EXPECT_EQ(pacer.waitSeconds(*tw), FramePacer::kForever);
    EXPECT_TRUE(pacer.frameDrawn(listWithText("b")));
    EXPECT_TRUE(pacer.animating());
}

TEST(FramePacer, AnIdleWaitEndsAtTheNextTimedEvent) {
    testing_support::TestWorld tw;
    tw.make();
    bool ran = false;
    tw->scheduler().schedule(tw->now() + 0.05, {}, [&] { ran = true; });
    FramePacer pacer;
    pacer.frameDrawn(listWithText("a"));
    pacer.frameDrawn(listWithText("a"));
    EXPECT_NEAR(pacer.waitSeconds(*tw), 0.05, 1e-9);
    tw->step(0.1);
    ASSERT_TRUE(ran);
    EXPECT_EQ(pacer.waitSeconds(*tw), FramePacer::kForever);
}

TEST(FramePacer, LongGapsAreCutOnlyWhileSomethingMoves) {
    testing_support::TestWorld tw;
    tw.make();
    FramePacer pacer;
    pacer.frameDrawn(listWithText("a"));
    pacer.waitSeconds(*tw);
    EXPECT_DOUBLE_EQ(pacer.stepFor(0.01), 0.01);
    EXPECT_DOUBLE_EQ(pacer.stepFor(30), FramePacer::kLongestStep) << "a fade must not jump to its end";
    EXPECT_DOUBLE_EQ(pacer.stepFor(-1), 0.0);

    // After a still wait for a timer 5 s away the clock catches up in one
    // step, or the timer would be late by twenty wake-ups.
    tw->scheduler().schedule(tw->now() + 5, {}, [] {});
    pacer.frameDrawn(listWithText("a"));
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), 5.0);
    EXPECT_DOUBLE_EQ(pacer.stepFor(5.001), 5.001);

    // An overdue event: the next frame at the frame rate, never a busy loop.
    tw->scheduler().schedule(tw->now() - 1, {}, [] {});
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), FramePacer::kFrameSeconds);
    EXPECT_DOUBLE_EQ(pacer.stepFor(30), FramePacer::kLongestStep);
}

TEST(FramePacer, ListsDifferInAnyDrawnProperty) {
    engine::DisplayList a = listWithText("a"), b = a;
    EXPECT_TRUE(frontend::sameDisplayList(a, b));
    b.commands[0].color.a = 0.5f;
    EXPECT_FALSE(frontend::sameDisplayList(a, b));
    b = a;
    b.commands[0].rect.x = 1;
    EXPECT_FALSE(frontend::sameDisplayList(a, b));
    b = a;
    b.commands.push_back(a.commands[0]);
    EXPECT_FALSE(frontend::sameDisplayList(a, b));
}

}  // namespace
