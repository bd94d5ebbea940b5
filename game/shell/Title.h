// Title: the title screen. New game (with an overwrite question when a saved
// game exists) and Continue both switch sound on, put up the bottom banner
// and fade out to the main game scene; Continue also marks the game state
// for loading and asks for the interstitial. A saved game that exists but
// could not be read (a read error, not damage) is announced by `ReadError`
// with a retry; it loads as soon as it can be read.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shell/FadeOutScreen.h"

class Title : public engine::Component {
public:
    engine::Ref<FadeOutScreen> fadeout;
    engine::Ref<engine::SceneObject> ContinueBtn;
    engine::Ref<engine::SceneObject> ActionMessage;
    engine::Ref<engine::SceneObject> ReadError;

    void onCreate() override;

    void OnStartBtn();
    void ChoiceBtn_yes();
    void ChoiceBtn_no();
    void OnLoadBtn();
    void OnRetryRead();

    static void describe(engine::TypeBuilder<Title>& t);

private:
    bool savedGameExists() const;
    void startSequence();
};
