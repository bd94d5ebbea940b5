// Tower: area script of the tower region ("tou") and of the river scenes
// its lever acts in. Hands out items 13, 2 and 3, works the lever that
// needs the river's switch board solved (po3) and sets ta3, leads on with
// item 12, and works the eleven-press lock that spends item 12 (po6).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;
class Message;

class Tower : public engine::Component {
public:
    engine::Ref<engine::SceneObject> kawa1a;
    engine::Ref<engine::SceneObject> item13;
    engine::Ref<engine::SceneObject> tou1a;
    engine::Ref<engine::SceneObject> item2;
    engine::Ref<engine::SceneObject> item3;
    engine::Ref<engine::SceneObject> ramp;
    engine::Ref<Message> message;

    void onCreate() override;

    void OnGetItem13();
    void OnGetItem2();
    void OnGetItem3();
    void UpReba();
    void OnUseItem12();
    // Pusha .. Pushd: one letter per lock button.
    void press(char letter);
    void OnEnterPoti4();

    static void describe(engine::TypeBuilder<Tower>& t);

private:
    std::string poa;
    std::string pob;
    engine::Ref<Item> item;
};
