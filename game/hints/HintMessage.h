// HintMessage: the fourteen written hints. Each OpenHint<n> plays the page
// sound and opens the hint window with its pair of texts.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/hints/Hint2.h"

class HintMessage : public engine::Component {
public:
    static constexpr int kHintCount = 14;

    engine::Ref<Hint2> hint_mado;

    // The operation OpenHint<number>, number 1 to 14.
    void OpenHint(int number);

    static void describe(engine::TypeBuilder<HintMessage>& t);
};
