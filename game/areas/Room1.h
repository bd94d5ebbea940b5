// Room1: area script of the garden, the gate and the hut where the game
// starts. Sets up the region's objects from the game state, hands out items
// 0, 1, 4 and 5, takes items 0, 4 and 10, opens the way to the cube rooms
// and runs the hut's digit lock.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"

class Item;
class Message;

class Room1 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> niwa1a, mon1a;
    engine::Ref<engine::SceneObject> koya1a1;
    engine::Ref<engine::SceneObject> koya1a2, koya4a, koya8a, niwa2a2;
    engine::Ref<engine::SceneObject> item5, item1, item4, item0;
    engine::Ref<engine::SceneObject> butterfly;
    engine::Ref<engine::SceneObject> koya2a, koya3a;
    engine::Ref<engine::SceneObject> koya5a;
    engine::Ref<engine::SceneObject> niwa2a1;
    engine::Ref<Item> item;
    engine::Ref<Message> message;
    std::vector<engine::Ref<engine::Label>> pass1_text;

    void onCreate() override;

    void OnGetItem0();
    void OnGetItem1();
    void OnGetItem4();
    void OnGetItem5();
    void OnUseItem0();
    void OnUseItem4();
    void OnUseItem10();
    void GoCube1();
    void Onpass1(int i);
    void Onpass1Enter();

    static void describe(engine::TypeBuilder<Room1>& t);
};
