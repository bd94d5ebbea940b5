// The game's web pages, from configuration to the system browser.
#include "game/shell/WebPage.h"

#include <vector>

#include "engine/content/Config.h"
#include "engine/core/Log.h"
#include "engine/services/platform/Platform.h"

// Has to run before openConfiguredPage, as the platform refuses addresses outside its list. A new
// page key must join this loop too, or its page will not open; keys with an empty address are
// skipped.
void allowConfiguredPages(engine::World& world) {
    std::vector<std::string> urls;
    for (const char* key : {kReviewPage, kOtherAppsPage, kPrivacyPolicyPage}) {
        std::string url = world.config().text(key);
        if (!url.empty()) urls.push_back(url);
    }
    world.platform().allowUrls(std::move(urls));
}

bool openConfiguredPage(engine::World& world, const std::string& key) {
    std::string url = world.config().text(key);
    if (url.empty()) {
        world.log().error("no address is set for " + key + " in config.json: nothing to open");
        return false;
    }
    // The log goes along so that a refusal by the platform is reported too.
    return world.platform().openUrl(url, world.log());
}
