// The real content at rest: once its fades are over, a screen with nothing
// moving asks the front end for no frame at all, and a front end that sleeps
// until input then misses nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontends/common/GameSession.h"

namespace {

struct Screen {
    const char* scene;
    double settleSeconds;
};

TEST(StillGame, SettledScreensAskForNoFrame) {
    for (const Screen& screen : {Screen{"title", 3.0}, Screen{"main", 5.0}}) {
        SCOPED_TRACE(screen.scene);
        frontend::GameSession session;
        std::string error;
        ASSERT_TRUE(session.open({}, error)) << error;
        ASSERT_TRUE(session.boot(screen.scene));
        ASSERT_TRUE(session.world().nextFrameDue()) << "the screen fades in";
        session.advance(screen.settleSeconds);
        ASSERT_FALSE(session.fading());
        auto due = session.world().nextFrameDue();
        EXPECT_FALSE(due) << "a frame is asked for at " << (due ? *due - session.world().now() : 0) << " s";
    }
}

TEST(StillGame, TheSplashRunsEveryFrameUntilTheTitle) {
    frontend::GameSession session;
    std::string error;
    ASSERT_TRUE(session.open({}, error)) << error;
    ASSERT_TRUE(session.boot("splash"));
    // Stepping only when a frame is due reaches the title as the frame loop does.
    for (int frames = 0; session.world().sceneName() == "splash" && frames < 1000; ++frames) {
        auto due = session.world().nextFrameDue();
        ASSERT_TRUE(due) << "the splash stopped asking for frames";
        session.world().step(std::max(*due - session.world().now(), frontend::GameSession::kFrame));
    }
    EXPECT_EQ(session.world().sceneName(), "title");
}

}  // namespace
