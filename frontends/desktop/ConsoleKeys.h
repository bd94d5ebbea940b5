// The keys of the desktop's debug console (frontends/common's DebugConsole):
// F1 opens and closes it, typed text goes into its line, Backspace erases,
// Up brings back the last line run, Enter runs the line and Escape closes it. While it is open every key is
// the console's (text input is on only then).
#pragma once
#include <SDL.h>

namespace frontend {
class DebugConsole;
class GameSession;
}  // namespace frontend

namespace desktop {

// The key that opens the console.
constexpr SDL_Keycode kConsoleKey = SDLK_F1;

// True when `e` was the console's (and its picture may have changed); a
// line run by Enter acts on `session` at `now` seconds of real time.
bool handleConsoleKeys(frontend::DebugConsole& console, frontend::GameSession& session, const SDL_Event& e,
                       double now);

}  // namespace desktop
