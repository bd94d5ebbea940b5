// Move: owns the stage. Places the named game scene under "stage", removes
// the previous one, records the name in Global.presentScene and saves.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Move : public engine::Component {
public:
    void onCreate() override;
    void onStart() override;
    void OnMove(const std::string& sceneName);

    static void describe(engine::TypeBuilder<Move>& t);

private:
    engine::Ref<engine::SceneObject> now;
    engine::Ref<engine::SceneObject> stage;
};
