/*
 * Fills the hint window and shows or hides it.
 */
#include "game/hints/Hint2.h"

#include "game/shell/AudioManager.h"
#include "game/state/Global.h"

void Hint2::OnView_mado(const std::string& jpn, const std::string& eng) {
    // The text is set before the window shows, so the previous hint never appears in it.
    setText(hint_madoText, Global::text(jpn, eng));
    show(hint_mado);
}

void Hint2::OnClose_mado() {
    AudioManager::play(0);
    object().setActive(false);
}

void Hint2::describe(engine::TypeBuilder<Hint2>& t) {
    t.field("hint_madoText", &Hint2::hint_madoText);
    t.field("hint_mado", &Hint2::hint_mado);
    t.op("OnClose_mado", &Hint2::OnClose_mado);
}
