/*
 * Reads the ad simulation's settings from the configuration with one table per value type, each
 * pairing a key name with the member it fills. The three loops share a pattern: skip a missing
 * key, check the kind of its value, then store it or add a complaint. A bad key doesn't stop the
 * reading, so one pass reports all the problems it finds.
 */
#include "engine/services/ads/AdSimulation.h"

#include <cmath>

#include "engine/content/Config.h"

namespace engine {

namespace {

const std::string kPrefix = "ads.simulation.";

// A new number setting needs only a row in the table below; the loop stores it through the member
// pointer.
struct NumberKey {
    const char* name;
    double AdSimulation::*member;
};
struct FlagKey {
    const char* name;
    bool AdSimulation::*member;
};

const NumberKey kNumbers[] = {{"loadSeconds", &AdSimulation::loadSeconds},
                              {"adSeconds", &AdSimulation::adSeconds},
                              {"rewardAmount", &AdSimulation::rewardAmount}};
struct TextKey {
    const char* name;
    std::string AdSimulation::*member;
};

const TextKey kTexts[] = {{"rewardType", &AdSimulation::rewardType},
                          {"panelImage", &AdSimulation::panelImage},
                          {"bannerImage", &AdSimulation::bannerImage},
                          {"rectangleImage", &AdSimulation::rectangleImage}};
const FlagKey kFlags[] = {{"fill", &AdSimulation::fill},
                          {"failLoad", &AdSimulation::failLoad},
                          {"failShow", &AdSimulation::failShow}};

// Joins problems into one line, as in "config: ads.simulation.fill must be true or false;
// ads.simulation.adSeconds must not be negative". Text already in `error` is kept and continued
// after "; ".
void complain(std::string& error, const std::string& key, const char* problem) {
    error += (error.empty() ? "config: " : "; ") + kPrefix + key + " " + problem;
}

}  // namespace

AdSimulation AdSimulation::fromConfig(const Config& config, std::string& error) {
    // Starts from the struct's defaults, which is why a skipped or refused key needs no further
    // handling.
    AdSimulation s;
    for (const NumberKey& k : kNumbers) {
        std::string key = kPrefix + k.name;
        if (!config.has(key)) continue;
        double v = config.number(key, NAN);
        // NaN has to be tested first: it is not less than zero, so the next check would let it
        // through and it would be stored.
        if (std::isnan(v)) complain(error, k.name, "must be a number");
        else if (v < 0) complain(error, k.name, "must not be negative");
        else s.*k.member = v;
    }
    for (const FlagKey& k : kFlags) {
        std::string key = kPrefix + k.name;
        if (!config.has(key)) continue;
        // A boolean reads the same whatever the fallback; anything else does not.
        bool a = config.flag(key, false), b = config.flag(key, true);
        // A value that isn't a boolean comes back as false and then true; the difference gives it
        // away.
        if (a != b) complain(error, k.name, "must be true or false");
        else s.*k.member = a;
    }
    for (const TextKey& k : kTexts) {
        std::string key = kPrefix + k.name;
        if (!config.has(key)) continue;
        // A text reads the same whatever the fallback; anything else does not.
        if (config.text(key, "a") != config.text(key, "b")) complain(error, k.name, "must be a text");
        else s.*k.member = config.text(key);
    }
    return s;
}

}  // namespace engine
