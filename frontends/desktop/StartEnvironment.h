// The environment SDL starts in, set just for its start and put back after
// it, so that the programs the game opens (the browser) see it unchanged:
//
// - SDL connects to the D-Bus session bus (for the screensaver and input
//   methods). When the desktop runs none, libdbus would start one just for
//   this process by running dbus-launch: a process start, and a bus daemon
//   where nothing listens (no screensaver, no input method there to answer).
//   The bus address then names no bus, and SDL goes without as it would have.
// - SDL's X11 driver opens an input method, for which libX11 parses the
//   locale's compose table (some 7 ms) unless it finds the table cached; it
//   caches only into a folder that exists, which users seldom have. The
//   game's cache folder is offered (libX11 checks the cache against the
//   table, and never caches for root).
#pragma once
#include <string>
#include <vector>

namespace desktop {

// True when libdbus would not launch a bus: DBUS_SESSION_BUS_ADDRESS is set
// (null: unset), or XDG_RUNTIME_DIR holds the session bus's socket.
bool sessionBusRunning(const char* busAddress, const char* runtimeDir);

// The folder for libX11's compose cache ($XDG_CACHE_HOME or ~/.cache, then
// escape-game/compose); empty when the player's settings already give libX11
// one (XCOMPOSECACHE, or an existing ~/.compose-cache) or there is no home.
std::string composeCacheFolder(const char* composeCache, const char* cacheHome, const char* home);

// For the lifetime of this object (SDL_Init), the environment above. Made
// and ended while no other thread runs, as it changes the environment.
class StartEnvironment {
public:
    StartEnvironment();
    ~StartEnvironment();
    StartEnvironment(const StartEnvironment&) = delete;
    StartEnvironment& operator=(const StartEnvironment&) = delete;

private:
    std::vector<std::string> set_;  // the variables set here, unset at the end
};

}  // namespace desktop
