// StonsUse: three places that each take one of the three stones (items 1,
// 2 and 3, any stone in any place), a lamp lit once all three are placed
// (ta4), and a button that, with the lamp lit, leads to "mon3".
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Item;

class StonsUse : public engine::Component {
public:
    engine::Ref<engine::SceneObject> stone_l;
    engine::Ref<engine::SceneObject> stone_c;
    engine::Ref<engine::SceneObject> stone_r;
    engine::Ref<engine::SceneObject> stonebtn;
    engine::Ref<engine::SceneObject> ramp;

    void onCreate() override;

    void StoneL();
    void StoneC();
    void StoneR();
    void StoneBtn();

    static void describe(engine::TypeBuilder<StonsUse>& t);

private:
    void place(bool& filled, const engine::Ref<engine::SceneObject>& openPlace);

    engine::Ref<Item> item;
};
