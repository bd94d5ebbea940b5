// Room3: area script of the cube rooms (the "cube" game scenes). Sets up the
// region's objects from the game state, hands out items 14 and 15, takes
// items 14 and 17, opens and closes the door, runs the six-button sequence
// lock and records with ta5 that the player moved on after placing item 17.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;
class Message;

class Room3 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> door, cube2a;
    engine::Ref<engine::SceneObject> item14, item15, item17;
    engine::Ref<engine::SceneObject> neo1, neo2;
    engine::Ref<Item> item;
    engine::Ref<Message> message;

    void onCreate() override;

    void DoorOpen();
    void DoorClose();
    void OpenCube2a();
    void OnGetItem14();
    void OnGetItem15();
    void OnUseItem14();
    void OnUseItem17();
    void NeoIdou();
    void NeoIdou2();
    void OnEnterPoti6();

    static void describe(engine::TypeBuilder<Room3>& t);

private:
    // Pusha .. Pushf.
    void press(char letter);
    // ta5 once item 17 is in place, then the given navigation command.
    void leave(const std::string& command);

    std::string poa;
    std::string pob;
};
