// Room4_gbuttn: one button of the fourth region's four-button panel. Each
// press shows the button's next picture (Gbtn1 .. Gbtn4, round and round)
// and keeps the button's correctness flag (Global.g1 .. g4) in step; the
// enter button accepts one combination of the four and sets po9. The cycle
// lives in the instance, so every showing of the panel starts afresh.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Room4_gbuttn : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Gstart, Gbtn1, Gbtn2, Gbtn3, Gbtn4;

    void onCreate() override;
    void onStart() override;

    void ChangeGbtn1();
    void ChangeGbtn2();
    void ChangeGbtn3();
    void ChangeGbtn4();
    void GbuttonEnter();

    static void describe(engine::TypeBuilder<Room4_gbuttn>& t);

private:
    // One press of panel button `button` (0 to 3).
    void press(int button);

    std::string flga, flgb, flgc, flgd;
};
