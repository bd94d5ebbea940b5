/*
 * Two checks on plain values and the file system decide which of two variables SDL's start needs,
 * and the constructor feeds them from the real environment. A variable is set only when it was
 * absent, and its name goes into set_ once setenv succeeded. Unsetting those names in the
 * destructor therefore restores the earlier state without saving old values.
 */
#include "frontends/desktop/StartEnvironment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

bool sessionBusRunning(const char* busAddress, const char* runtimeDir) {
    if (busAddress) return true;
    std::error_code failure;
    // The error_code overload makes a failed lookup count as no socket instead of throwing.
    return runtimeDir && *runtimeDir && fs::exists(fs::path(runtimeDir) / "bus", failure);
}

std::string composeCacheFolder(const char* composeCache, const char* cacheHome, const char* home) {
    if (composeCache) return "";
    std::error_code failure;
    if (home && *home && fs::is_directory(fs::path(home) / ".compose-cache", failure)) return "";
    // An empty variable counts as unset: with cacheHome "" and home "/home/a" the result is
    // /home/a/.cache/escape-game/compose.
    fs::path base = cacheHome && *cacheHome ? fs::path(cacheHome) : home && *home ? fs::path(home) / ".cache" : fs::path();
    return base.empty() ? "" : (base / "escape-game" / "compose").string();
}

StartEnvironment::StartEnvironment() {
    if (!sessionBusRunning(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")))
        // An address of no known kind: libdbus gives up at once instead of launching a bus.
        if (setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0) set_.push_back("DBUS_SESSION_BUS_ADDRESS");
    // libX11 would not use the folder for root.
    std::string compose = geteuid() == 0 ? std::string()
                                         : composeCacheFolder(std::getenv("XCOMPOSECACHE"),
                                                              std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    if (!compose.empty()) {
        std::error_code failure;
        fs::create_directories(compose, failure);
        // The folder itself is tested because create_directories also returns false when it
        // already existed.
        if (fs::is_directory(compose, failure) && setenv("XCOMPOSECACHE", compose.c_str(), 1) == 0)
            set_.push_back("XCOMPOSECACHE");
    }
}

StartEnvironment::~StartEnvironment() {
    for (const std::string& name : set_) unsetenv(name.c_str());
}

}  // namespace desktop
