// Room7: area script of the seventh region ("aco"), which holds the way
// out. Takes items 16 and 18, hands out item 19, has the button that sets
// ta7 and the final lever that starts the ending once the wiring of the
// fourth area is put right and item 18 is in place.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;
class Message;

class Room7 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> item19;
    engine::Ref<engine::SceneObject> minirebanon;
    engine::Ref<engine::SceneObject> kabehintnon;
    engine::Ref<engine::SceneObject> item18;
    engine::Ref<engine::SceneObject> neo3;
    engine::Ref<engine::SceneObject> neo4;
    engine::Ref<engine::SceneObject> rebaUp;
    engine::Ref<engine::SceneObject> rebaDown;
    engine::Ref<Message> message;

    void onCreate() override;

    void OnUseItem16();
    void OnGetItem19();
    void OnReba();
    void OffReba();
    void OnButton();
    void OnUseItem18();

    static void describe(engine::TypeBuilder<Room7>& t);

private:
    engine::Ref<Item> item;
};
