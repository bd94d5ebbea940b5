// Room6: area script of the sixth region ("ban"). Hands out item 16, works
// the lever that can be put down and up again (ta8) and takes item 19, the
// lever's missing piece.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;
class Message;

class Room6 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> item16;
    engine::Ref<engine::SceneObject> rebadown;
    engine::Ref<engine::SceneObject> rebaup;
    engine::Ref<engine::SceneObject> kabehintnon;
    engine::Ref<engine::SceneObject> neo3;
    engine::Ref<engine::SceneObject> rebanon;
    engine::Ref<Message> message;

    void onCreate() override;

    void OnGetItem16();
    void RebaDown();
    void RebaUp();
    void OnUseItem19();

    static void describe(engine::TypeBuilder<Room6>& t);

private:
    engine::Ref<Item> item;
};
