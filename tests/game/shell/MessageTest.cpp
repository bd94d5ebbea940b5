// The message popup: language chosen at opening, timed and untimed closing.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/shell/Message.h"
#include "tests/game/inventory/InventoryWorld.h"

using testing_support::InventoryWorld;

namespace {

// Opens the popup through OnView and OnView2 and moves the world's clock by hand to see when it
// goes away. SetUp starts the main scene and keeps two handles into it, the scene object for
// visibility and text and its component for the calls. Both belong to the world in gw, so nothing
// may use them once gw is gone.
class MessagePopup : public ::testing::Test {
protected:
    void SetUp() override {
        gw.startMain();
        popup = gw->findAny("Message");
        message = popup->getComponent<Message>().get();
    }
    std::string text() const { return popup->child("text")->getComponent<engine::Label>()->text(); }
    bool shown() const { return popup->activeSelf(); }

    InventoryWorld gw;
    engine::Ref<engine::SceneObject> popup;
    Message* message = nullptr;
};

TEST_F(MessagePopup, ShowsTextOfCurrentLanguageAndClosesAfterItsTime) {
    for (bool jpn : {true, false}) {
        SCOPED_TRACE(jpn ? "jpn" : "eng");
        gw.state().jpn = jpn;
        message->OnView(2, "鍵がかかっている", "Locked.");
        EXPECT_TRUE(shown());
        EXPECT_EQ(text(), jpn ? "鍵がかかっている" : "Locked.");
        // Flipped while the text is up: a label that read the flag again later would change
        // language here.
        gw.state().jpn = !jpn;
        gw->advance(1.9);
        EXPECT_TRUE(shown());
        EXPECT_EQ(text(), jpn ? "鍵がかかっている" : "Locked.");
        gw->advance(0.2);
        EXPECT_FALSE(shown());
    }
}

TEST_F(MessagePopup, EarliestTimerClosesAndCancelsTheLaterOnes) {
    message->OnView(2, "一つ目", "First");
    gw->advance(1.0);
    message->OnView(2, "二つ目", "Second");
    EXPECT_EQ(text(), "Second");
    // The timers are due at 2.0 and 3.0. The clock stands at 1.9 here and at 2.1 after the next
    // step, so the second text is up for only 1.1 seconds.
    gw->advance(0.9);
    EXPECT_TRUE(shown());
    gw->advance(0.2);
    EXPECT_FALSE(shown());

    // The second call's timer was dropped by the first close.
    message->OnView2("三つ目", "Third");
    gw->advance(3.0);
    EXPECT_TRUE(shown());
}

TEST_F(MessagePopup, CloseDropsPendingTimer) {
    message->OnView(2, "鍵がかかっている", "Locked.");
    gw->advance(0.5);
    ASSERT_TRUE(gw->call(*message, "OnClose"));
    EXPECT_FALSE(shown());
    message->OnView2("開かない", "It won't open.");
    gw->advance(3.0);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "It won't open.");
}

TEST_F(MessagePopup, UntimedTextClosesAtEarlierPendingTimer) {
    message->OnView(2, "鍵がかかっている", "Locked.");
    gw->advance(1.0);
    message->OnView2("開かない", "It won't open.");
    EXPECT_EQ(text(), "It won't open.");
    // The untimed text came at 1.0; the first call's timer, due at 2.0, still runs and takes it
    // down by 2.1.
    gw->advance(1.1);
    EXPECT_FALSE(shown());
}

}  // namespace
