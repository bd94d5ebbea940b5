// Hintpage: the hint page. While it is shown it walks the hint ladder every
// frame, removes the entries of the steps the player has passed, marks the
// current hint as unlocked and shows its entry.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Hintpage : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hintpage;
    engine::Ref<engine::SceneObject> hint1, hint2, hint2a, hint3, hint4, hint5, hint6, hint7, hint8, hint9, hint10,
        hint11, hint12;
    engine::Ref<engine::SceneObject> hint_non;

    void onUpdate(double dt) override;

    void CloseHintPage();

    static void describe(engine::TypeBuilder<Hintpage>& t);
};
