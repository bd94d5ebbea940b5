// Frame pacing: the frame rate while the picture changes, otherwise a wait
// until the next timed event or the idle limit.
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
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), FramePacer::kIdleSeconds);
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
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), FramePacer::kIdleSeconds);
}

TEST(FramePacer, AnOverdueEventMeansNoWaitAndLongGapsAreCut) {
    testing_support::TestWorld tw;
    tw.make();
    tw->scheduler().schedule(tw->now() - 1, {}, [] {});
    FramePacer pacer;
    pacer.frameDrawn({});
    pacer.frameDrawn({});
    EXPECT_DOUBLE_EQ(pacer.waitSeconds(*tw), 0.0);
    EXPECT_DOUBLE_EQ(FramePacer::stepFor(0.01), 0.01);
    EXPECT_DOUBLE_EQ(FramePacer::stepFor(30), FramePacer::kLongestStep);
    EXPECT_DOUBLE_EQ(FramePacer::stepFor(-1), 0.0);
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
