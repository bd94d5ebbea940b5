// Message: the bilingual popup; the language is chosen when it opens.
#include "game/shell/Message.h"

#include "game/state/Global.h"

void Message::OnView(float secound, const std::string& jpn, const std::string& eng) {
    OnView2(jpn, eng);
    // An earlier pending close is kept: the earliest one hides the popup and
    // cancels the rest.
    invoke("OnClose", secound);
}

void Message::OnView2(const std::string& jpn, const std::string& eng) {
    setText(messageText, Global::text(jpn, eng));
    show(message);
}

void Message::OnClose() {
    object().setActive(false);
    cancelInvokes();
}

void Message::describe(engine::TypeBuilder<Message>& t) {
    t.field("messageText", &Message::messageText);
    t.field("message", &Message::message);
    t.op("OnClose", &Message::OnClose);
}
