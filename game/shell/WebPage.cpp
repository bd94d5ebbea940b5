// The game's web pages, from configuration to the system browser.
#include "game/shell/WebPage.h"

#include <vector>

#include "engine/content/Config.h"
#include "engine/services/platform/Platform.h"

void allowConfiguredPages(engine::World& world) {
    std::vector<std::string> urls;
    for (const char* key : {kReviewPage, kOtherAppsPage, kPrivacyPolicyPage}) {
        std::string url = world.config().text(key);
        if (!url.empty()) urls.push_back(url);
    }
    world.platform().allowUrls(std::move(urls));
}

bool openConfiguredPage(engine::World& world, const std::string& key) {
    return world.platform().openUrl(world.config().text(key), world.log());
}
