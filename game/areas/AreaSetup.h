// The set-up table of the area scripts: each row names an object field and
// what the game state makes of it, applied in order to the objects that this
// template actually holds. Also the pickup that removes its object and the
// two-second refusal message, which every area script of the first regions
// needs in the same shape.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"

class Message;

namespace areas {

// What set-up does with one object; Keep leaves the template's visibility.
enum class SetupEffect { Keep, Show, Hide, Destroy };

inline SetupEffect destroyedOrShown(bool destroyWhen) {
    return destroyWhen ? SetupEffect::Destroy : SetupEffect::Show;
}
inline SetupEffect destroyedIf(bool destroyWhen) { return destroyWhen ? SetupEffect::Destroy : SetupEffect::Keep; }
inline SetupEffect shownOrHidden(bool showWhen) { return showWhen ? SetupEffect::Show : SetupEffect::Hide; }

template <class Script>
struct SetupRow {
    engine::Ref<engine::SceneObject> Script::*field;
    SetupEffect effect;
};

void applyEffect(engine::Component& script, const engine::Ref<engine::SceneObject>& target, SetupEffect effect);

// Applies the rows in order; a field this template leaves empty is skipped.
template <class Script>
void applySetup(Script& script, std::initializer_list<SetupRow<Script>> rows) {
    for (const SetupRow<Script>& row : rows) {
        const engine::Ref<engine::SceneObject>& target = script.*row.field;
        if (target) applyEffect(script, target, row.effect);
    }
}

// Picks item `itemNumber` up through the bar of the object named "Item" and
// removes its pickup object, but only when the bar took the item: with all
// ten slots full the object stays so that the player can come back for it.
void collect(engine::Component& script, int itemNumber, const engine::Ref<engine::SceneObject>& pickup);

// The two-second message of a refused action; an empty `message` field is a
// content error.
void showMessage(engine::Component& script, const engine::Ref<Message>& message, const std::string& japanese,
                 const std::string& english);

}  // namespace areas
