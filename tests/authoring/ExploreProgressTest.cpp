// The search's progress line: its figures, the pace and the estimate.
#include <gtest/gtest.h>

#include <sstream>

#include "authoring/ExploreProgress.h"

using authoring::ExploreProgress;
using authoring::ProgressFigures;

TEST(ExploreProgress, SaysThePaceAndHowLongTheQueueTakesAtIt) {
    EXPECT_EQ(ExploreProgress::line({1200, 1000, 200, ""}, 10),
              "explore: 1200 states, 1000 searched (100/s), queue 200, 10.0 s, queue done in ~2.0 s");
    EXPECT_EQ(ExploreProgress::line({5, 0, 5, "hint step 2"}, 0),
              "explore: 5 states, 0 searched (0/s), queue 5, 0.0 s, hint step 2");
    EXPECT_EQ(ExploreProgress::duration(125.5), "2 min 05 s");
}

TEST(ExploreProgress, SaysNothingBeforeItsFirstLineIsDue) {
    std::ostringstream terminal, quiet;
    ExploreProgress inPlace(&terminal, true), unused(&quiet, false);
    inPlace.update({1, 0, 1, ""});  // too soon after the start to show
    EXPECT_EQ(terminal.str(), "");
    unused.finish({1, 1, 0, ""});
    EXPECT_EQ(quiet.str(), "");
}
