// Room3_neome: an object of the cube rooms that flashes for 0.2 seconds
// every 3 seconds for as long as its game scene is shown. The loop runs on
// delayed invocations of its own operations, so replacing the game scene
// stops it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Room3_neome : public engine::Component {
public:
    engine::Ref<engine::SceneObject> neome;

    void onStart() override;

    void Open1();
    void Open2();
    void Open3();
    void Open4();

    static void describe(engine::TypeBuilder<Room3_neome>& t);

private:
    void flash(bool shown, const std::string& next, double wait);
};
