// The set-up table, pickups and refusal messages of the area scripts.
#include "game/areas/AreaSetup.h"

#include "game/areas/SetupRules.h"
#include "game/shell/Message.h"

namespace areas {

// Does not test `target`; applySetup skips empty fields before it calls here. Keep makes no call
// at all.
void applyEffect(engine::Component& script, const engine::Ref<engine::SceneObject>& target, SetupEffect effect) {
    switch (effect) {
        case SetupEffect::Keep: break;
        case SetupEffect::Show: script.show(target); break;
        case SetupEffect::Hide: script.hide(target); break;
        case SetupEffect::Destroy: script.destroy(target); break;
    }
}

void collect(engine::Component& script, int itemNumber, const engine::Ref<engine::SceneObject>& pickup) {
    if (pickUp(findItemBar(script), itemNumber)) script.destroy(pickup);
}

void showMessage(engine::Component& script, const engine::Ref<Message>& message, const std::string& japanese,
                 const std::string& english) {
    // The return keeps the call below from going through an empty reference. `message` is taken by
    // reference, so &message is the address of the very object the caller passed and not of a
    // local copy.
    if (!message) {
        script.contentError(&message, "is empty and cannot show \"" + english + "\"");
        return;
    }
    message->OnView(2, japanese, english);
}

}  // namespace areas
