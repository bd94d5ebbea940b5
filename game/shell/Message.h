// Message: the popup that shows one short bilingual text over the game
// scene, closing by itself after some seconds or when closed.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"

class Message : public engine::Component {
public:
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::SceneObject> message;

    void OnView(float secound, const std::string& jpn, const std::string& eng);
    void OnView2(const std::string& jpn, const std::string& eng);
    void OnClose();

    static void describe(engine::TypeBuilder<Message>& t);
};
