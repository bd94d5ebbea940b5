/*
 * Derives a two-letter language from the environment, and hands a web address to the launcher only
 * when it exactly equals an allow-list entry.
 */
#include "engine/services/platform/Platform.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void Platform::detectLanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string v = value;
        if (v == "C" || v == "POSIX") continue;
        // Keeps the first two characters: "ja_JP.UTF-8" gives "ja".
        language_ = v.substr(0, std::min<size_t>(2, v.size()));
        return;
    }
}

bool Platform::openUrl(const std::string& url, Log& log) {
    if (url.empty() || std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
        log.error("refused to open an address that is not in the configuration: " + url);
        return false;
    }
    // Recorded whether or not a launcher is installed.
    opened_.push_back(url);
    if (launcher_) launcher_(url);
    return true;
}

}  // namespace engine
