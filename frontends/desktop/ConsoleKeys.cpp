/*
 * Routes SDL events to the debug console ahead of the game: a true result tells the window loop to
 * stop handling the event and redraw. Opening and closing go through setOpen(), which keeps SDL's
 * text input in step with the console.
 */
#include "frontends/desktop/ConsoleKeys.h"

#include "frontends/common/DebugConsole.h"

namespace desktop {

namespace {

void setOpen(frontend::DebugConsole& console, bool open) {
    if (open) {
        console.open();
        SDL_StartTextInput();
    } else {
        console.close();
        SDL_StopTextInput();
    }
}

}  // namespace

bool handleConsoleKeys(frontend::DebugConsole& console, frontend::GameSession& session, const SDL_Event& e,
                       double now) {
    // Tested before isOpen(), since this key must also work while the console is closed.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == kConsoleKey) {
        setOpen(console, !console.isOpen());
        return true;
    }
    if (!console.isOpen()) return false;
    switch (e.type) {
        case SDL_TEXTINPUT: console.type(e.text.text); return true;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE: setOpen(console, false); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: console.enter(session, now); break;
                case SDLK_BACKSPACE: console.erase(); break;
                case SDLK_UP: console.recallLast(); break;
                default: break;
            }
            // Letter keys are swallowed here too; their characters arrive separately as
            // SDL_TEXTINPUT.
            return true;
        case SDL_KEYUP:
        case SDL_TEXTEDITING: return true;
        // Mouse, window and quit events still reach the window while the console is open.
        default: return false;
    }
}

}  // namespace desktop
