// Hint: the hint button. Finds the current hint on the ladder and opens the
// hint page when that hint is unlocked (or needs no unlock), otherwise the
// offer to unlock it by watching a rewarded advertisement.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Hint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hintinfo;
    engine::Ref<engine::SceneObject> hintpage;

    void OpenHintinfo();
    void CloseHintInfo();

    static void describe(engine::TypeBuilder<Hint>& t);
};
