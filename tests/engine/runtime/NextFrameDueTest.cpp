// When the world needs its next frame: now while something animates, at the
// next timed event otherwise, never while it is still.
#include <gtest/gtest.h>

#include "engine/services/Tweens.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A world with one shown and one hidden component is asked when it next needs a frame. The answer
// is empty while nothing is going on; otherwise it is a time on the world's clock, not a delay.
// The tests bring in one cause at a time, such as a timer, an animation, a tween or an ad, and
// step the clock past it to see the answer become empty again. The setup runs one frame first,
// because new components ask for a frame themselves.
struct Fader : Component {
    bool fading = false;
    bool animating() const override { return fading; }
    void Wake() {}
    static void describe(TypeBuilder<Fader>& t) { t.op("Wake", &Fader::Wake); }
};

class NextFrameDue : public ::testing::Test {
protected:
    void SetUp() override {
        tw.types.add<Fader>("Fader");
        tw.add("scenes/a.json", R"({"name":"a","children":[
              {"name":"shown","components":[{"type":"Fader"}]},
              {"name":"hidden","active":false,"components":[{"type":"Fader"}]}]})");
        tw.make(&ads);
        ASSERT_TRUE(tw->loadScene("a"));
        tw->step(0.1);
    }
    // Must also find the inactive object "hidden". The name has to exist, since the result is
    // dereferenced unchecked.
    Fader& fader(const std::string& name) { return *tw->findAny(name)->getComponent<Fader>(); }

    // Declared before the world that is given its address: members are destroyed in reverse order,
    // so the network outlives the world.
    SimulatedAdNetwork ads;
    testing_support::TestWorld tw;
};

TEST_F(NextFrameDue, AStillWorldAsksForNoFrameAndATimerForOneAtItsTime) {
    EXPECT_FALSE(tw->nextFrameDue());
    // Wake does nothing when it runs; the pending call alone must make a frame due.
    fader("shown").invoke("Wake", 2.0);
    ASSERT_TRUE(tw->nextFrameDue());
    EXPECT_NEAR(*tw->nextFrameDue(), tw->now() + 2.0, 1e-9);
    tw->step(2.0);
    EXPECT_FALSE(tw->nextFrameDue());
}

TEST_F(NextFrameDue, AnimatingComponentsTweensAndNewComponentsAskForTheNextFrame) {
    // This stays true for the rest of the test, so the later checks for a still world also show
    // that a hidden component has no effect.
    fader("hidden").fading = true;
    EXPECT_FALSE(tw->nextFrameDue()) << "a hidden component does not run, so it cannot animate";
    fader("shown").fading = true;
    EXPECT_EQ(tw->nextFrameDue(), tw->now());
    fader("shown").fading = false;

    tw->tweens().scale(tw->find("shown"), {2, 2, 1}, 0.5);
    EXPECT_EQ(tw->nextFrameDue(), tw->now());
    // 0.6 s goes past the end of the 0.5 s tween.
    tw->advance(0.6);
    EXPECT_FALSE(tw->nextFrameDue());

    tw->addComponent(*tw->find("shown"), "Fader");
    EXPECT_EQ(tw->nextFrameDue(), tw->now()) << "a new component starts at the next frame";
    tw->step(0.1);
    EXPECT_FALSE(tw->nextFrameDue());
}

TEST_F(NextFrameDue, TheAdNetworkWakesTheWorldForALoadAndEachSecondOfItsCountdown) {
    ads.settings().loadSeconds = 1.5;
    ads.settings().adSeconds = 3.0;
    auto ad = ads.createRewarded("unit");
    ad->load({});
    EXPECT_EQ(ads.nextDue(tw->now()), tw->now()) << "a request is taken up at the next frame";
    tw->step(0.1);
    // The latency runs from the frame that takes up the request, not from the call to load.
    double loaded = tw->now() + 1.5;
    EXPECT_NEAR(*tw->nextFrameDue(), loaded, 1e-9);
    tw->step(1.5);
    ASSERT_TRUE(ad->isLoaded());
    EXPECT_FALSE(tw->nextFrameDue());

    ad->show();
    tw->step(0.1);  // on screen: "3 s left"
    // The countdown starts here. With 3 s to show, the text changes 1 s and 2 s later, and the ad
    // is finished after 3 s.
    double shown = tw->now();
    tw->step(0.25);
    EXPECT_NEAR(*tw->nextFrameDue(), shown + 1.0, 1e-9) << "the panel shows 2 s left from then";
    // Steps just the 0.75 s that remain, landing on the change itself; the next due time must then
    // move on by one second and not repeat.
    tw->step(*tw->nextFrameDue() - tw->now());
    EXPECT_NEAR(*tw->nextFrameDue(), shown + 2.0, 1e-9);
    tw->advance(2.0);
    EXPECT_FALSE(tw->nextFrameDue()) << "the finished ad waits for its close button";
}

}  // namespace
