/*
 * Tests a fixed table of dotted keys against the loaded config, then has the ad simulation parse
 * the same config, and collects each failure as text in the caller's list. A missing resource or a
 * failed load ends the check at once, since no key could be looked up; after that a single pass
 * reports all bad keys together.
 */
#include "game/GameConfig.h"

#include "engine/content/Config.h"
#include "engine/content/ResourceIndex.h"
#include "engine/services/ads/AdSimulation.h"
#include "game/shell/WebPage.h"

namespace {

enum class Kind { Text, Texts };

struct Key {
    const char* key;
    Kind kind;
};

const Key kKeys[] = {
    {"ads.appId", Kind::Text},
    {"ads.rewardedId", Kind::Text},
    {"ads.androidBannerId", Kind::Text},
    {"ads.androidInterstitialId", Kind::Text},
    {"ads.iosBannerId", Kind::Text},
    {"ads.iosInterstitialId", Kind::Text},
    {"ads.testDevices", Kind::Texts},
    {kReviewPage, Kind::Text},
    {kOtherAppsPage, Kind::Text},
    {kPrivacyPolicyPage, Kind::Text},
};

// An empty array passes as Texts because the loop finds no element to refuse, while a single
// non-text element refuses the whole list.
bool holds(const nlohmann::json& value, Kind kind) {
    if (kind == Kind::Text) return value.is_string();
    if (!value.is_array()) return false;
    for (auto& e : value)
        if (!e.is_string()) return false;
    return true;
}

}  // namespace

bool checkGameConfig(const engine::ResourceIndex& resources, std::vector<std::string>& problems) {
    // The result compares lengths, so problems the caller had already collected do not make this
    // check fail.
    size_t before = problems.size();
    if (!resources.has("config")) {
        problems.push_back("config.json: missing (the advertising identifiers and web addresses live there)");
        return false;
    }
    std::string file = resources.fileOf("config");
    std::string error;
    engine::Config config = engine::Config::fromResources(resources, error);
    if (!error.empty()) {
        problems.push_back(error);
        return false;
    }
    for (const Key& k : kKeys) {
        const nlohmann::json* value = config.value(k.key);
        if (!value) problems.push_back(file + ": " + k.key + ": missing");
        else if (!holds(*value, k.kind))
            problems.push_back(file + ": " + k.key + ": expected " + (k.kind == Kind::Text ? "a text" : "a list of texts"));
    }
    // `error` is still empty here because a failed load has returned above. A message that starts
    // with "config: " loses that prefix, so the file is not named twice.
    engine::AdSimulation::fromConfig(config, error);
    const std::string prefix = "config: ";
    if (!error.empty()) problems.push_back(file + ": " + (error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error));
    return problems.size() == before;
}
