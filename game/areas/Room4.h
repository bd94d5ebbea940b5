// Room4: area script of the fourth region (the "dave" game scenes). Sets up
// the region's objects from the game state, hands out items 17 and 18, takes
// item 15 (the panel's buttons), puts the wiring right, answers the tool out
// of reach and runs the five-digit lock whose wheels live in Global.pass2.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"

class Item;
class Message;

class Room4 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> kabehintnon;
    engine::Ref<engine::SceneObject> picuptool;
    engine::Ref<engine::SceneObject> item17, item18;
    engine::Ref<engine::SceneObject> haisen, redlanp;
    engine::Ref<engine::SceneObject> gdaial;
    engine::Ref<Message> message;
    std::vector<engine::Ref<engine::Label>> pass2_text;

    void onCreate() override;

    void OnGetItem17();
    void OnGetItem18();
    void UseItem15();
    void OnHaisen();
    void LookPicuptool();
    void Onpass1(int i);
    void Onpass2Enter();

    static void describe(engine::TypeBuilder<Room4>& t);

private:
    engine::Ref<Item> item;
};
