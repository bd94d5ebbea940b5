// Room2: area script of the house interior (the "naka" game scenes). Sets up
// the region's objects from the game state, hands out items 6, 7, 9, 10 and
// 11, takes items 5, 8 and 9, runs the three-button sequence lock, raises
// and lowers the photo and plays the timed steps after item 9 is used.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;

class Room2 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> naka1a1, naka1a2, naka1a3, naka1b;
    engine::Ref<engine::SceneObject> item6, item7, item9, item10, item11;
    engine::Ref<engine::SceneObject> naka2_3a, naka2_3c, naka2_7d;
    engine::Ref<engine::SceneObject> naka3_3b, naka3_3c, naka3_3d, naka3_4b;
    float speed = 1;
    engine::Ref<Item> item;

    void onCreate() override;
    void onStart() override;

    void OnGetItem6();
    void OnGetItem7();
    void OnGetItem9();
    void OnGetItem10();
    void OnGetItem11();
    void OnUseItem5();
    void OnUseItem8();
    void OnUseItem9();
    void OnKeyDown();
    void OnEnterPoti3();
    void PhotUp();
    void PhotDown();
    void Naka3_4bLook();
    void Naka3_4bOut();
    void Naka2_3c();
    void Naka2_1();

    static void describe(engine::TypeBuilder<Room2>& t);

private:
    // Pusha, Pushb and Pushc.
    void press(char letter);

    std::string poa;
    std::string pob;
};
