// The cross-fade starts when the stage's game scene changes, not on the
// first scene after the title nor on a frame of the same scene, and runs
// for its length.
#include <gtest/gtest.h>

#include "frontends/common/SceneCrossFade.h"

using frontend::SceneCrossFade;

TEST(SceneCrossFade, StartsOnlyWhenTheStageShowsAnotherGameScene) {
    SceneCrossFade fade;
    EXPECT_FALSE(fade.frameShows("", 0.0));       // the title
    EXPECT_FALSE(fade.frameShows("room1", 1.0));  // the main scene's own fade-in brings it
    EXPECT_FALSE(fade.frameShows("room1", 1.1));
    EXPECT_FALSE(fade.running(1.1));

    EXPECT_TRUE(fade.frameShows("koya2", 2.0));
    EXPECT_TRUE(fade.running(2.0));
    EXPECT_NEAR(fade.progress(2.0 + SceneCrossFade::kSeconds / 2), 0.5, 1e-9);
    EXPECT_FALSE(fade.frameShows("koya2", 2.05));  // later frames of the same scene go on fading
    EXPECT_TRUE(fade.running(2.1));
    EXPECT_FALSE(fade.running(2.0 + SceneCrossFade::kSeconds + 1e-6));
    EXPECT_EQ(fade.progress(5.0), 1.0);

    EXPECT_FALSE(fade.frameShows("", 6.0));       // the ending
    EXPECT_FALSE(fade.frameShows("room1", 7.0));  // a new game after it
}
