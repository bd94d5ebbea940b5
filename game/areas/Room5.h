// Room5: area script of the fifth region ("hasi"). Sets the region up from
// the game state, takes item 11 and works the four-button sequence lock
// whose accepted entry sets po4 and opens the way on to the river.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;
class Message;

class Room5 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hasi5a;
    engine::Ref<engine::SceneObject> hasi1a1;
    engine::Ref<engine::SceneObject> hasi1a3;
    engine::Ref<engine::SceneObject> item13;
    engine::Ref<engine::SceneObject> hasi4a;
    engine::Ref<Message> message;

    void onCreate() override;

    void OnUseItem11();
    // Pusha .. Pushd: one letter per lock button.
    void press(char letter);
    void OnEnterPoti4();

    static void describe(engine::TypeBuilder<Room5>& t);

private:
    std::string poa;
    std::string pob;
    engine::Ref<Item> item;
};
