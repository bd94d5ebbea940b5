// SystemWindow: the settings window. Switches the language and the sound
// effects, sets the music volume, opens the how-to-play and credits panels
// and the privacy policy, and swaps the bottom banner for the
// medium-rectangle banner while it is open.
//
// Its start runs after the inventory bar's (execution order 50), so that the
// language picture shows the language a Continue has just restored.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Values.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"

class SystemWindow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> system;
    engine::Ref<engine::SceneObject> howplay;
    engine::Ref<engine::SceneObject> credits;
    engine::Ref<engine::Picture> language_bg;
    engine::Sprite jpn_bg, eng_bg;
    engine::Ref<engine::Picture> se_bg;
    engine::Sprite se_on, se_off;
    engine::Ref<engine::Slider> slider;

    void onCreate() override;
    void onStart() override;

    void OnOpen();
    void OnClose();
    void HowPlayon();
    void HowPlayoff();
    void CreditsOn();
    void CreditsOff();
    void OnJpn();
    void OnEng();
    void OnSE();
    // Bound to the slider, which passes its new value.
    void OnVolumeBGM(float value);
    void OnPolicy();

    static void describe(engine::TypeBuilder<SystemWindow>& t);

private:
    void showPicture(const engine::Ref<engine::Picture>& target, const engine::Sprite& sprite);
    void showAndClick(const engine::Ref<engine::SceneObject>& panel, bool visible);
};
