// Room3_gkan: a four-step picture sequence of the cube rooms whose last step
// moves on to the game scene "cube4_2". The template's buttons make the
// steps follow each other; nothing is stored.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Room3_gkan : public engine::Component {
public:
    engine::Ref<engine::SceneObject> firstcp, gohuru1, gohuru2, gohuru3;

    void onCreate() override;

    void Go1();
    void Go2();
    void Go3();
    void Go4();

    static void describe(engine::TypeBuilder<Room3_gkan>& t);
};
