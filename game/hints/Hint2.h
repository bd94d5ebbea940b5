// Hint2: the hint window, a text box of its own beside the message popup.
// It sits on the window's object: closing hides the object it is on.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"

class Hint2 : public engine::Component {
public:
    engine::Ref<engine::Label> hint_madoText;
    engine::Ref<engine::SceneObject> hint_mado;

    // Shows the window with the text of the current language.
    void OnView_mado(const std::string& jpn, const std::string& eng);
    void OnClose_mado();

    static void describe(engine::TypeBuilder<Hint2>& t);
};
