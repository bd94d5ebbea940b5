// The configuration the game reads: a pack without it, or with a value
// missing or of the wrong kind, is refused with the file and key named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "game/GameConfig.h"

namespace {

// The valid text from which most broken cases are made by one replacement, so its spelling and
// spacing must match the fragments given to `replaced`. Its empty iOS identifiers also show that
// an empty text is accepted.
const std::string kGood = R"({
  "ads": {"appId": "a", "rewardedId": "r", "androidBannerId": "b", "androidInterstitialId": "i",
          "iosBannerId": "", "iosInterstitialId": "", "testDevices": ["d"],
          "simulation": {"loadSeconds": 1.0, "fill": true}},
  "urls": {"review": "https://r.example", "otherApps": "https://o.example", "privacyPolicy": "https://p.example"}
})";

// A null pointer stands for a pack without the file. The return value is checked here against the
// list of problems, so every case also proves that the two agree.
std::vector<std::string> problemsOf(const std::string* config) {
    engine::ResourceIndex resources;
    if (config) resources.add("config.json", *config);
    std::vector<std::string> problems;
    bool ok = checkGameConfig(resources, problems);
    EXPECT_EQ(ok, problems.empty());
    return problems;
}

// Changes the first occurrence only. `from` must occur in kGood: otherwise `find` gives npos and
// `replace` throws std::out_of_range.
std::string replaced(const std::string& from, const std::string& to) {
    std::string text = kGood;
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(GameConfig, RefusesAMissingOrBrokenFileNamingFileAndKey) {
    EXPECT_TRUE(problemsOf(&kGood).empty());
    EXPECT_EQ(problemsOf(nullptr),
              std::vector<std::string>{"config.json: missing (the advertising identifiers and web addresses live there)"});
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    // Each row breaks one thing and expects exactly one problem. "[1, 2]" parses but is no object,
    // a removed key is "missing" while a null one has the wrong kind, and the number 1 does not
    // pass for true.
    const Case cases[] = {
        {"{\"ads\": ", {"config.json: not a valid JSON object"}},
        {"[1, 2]", {"config.json: not a valid JSON object"}},
        {replaced("\"appId\": \"a\"", "\"appId\": 7"), {"config.json: ads.appId: expected a text"}},
        {replaced("[\"d\"]", "[\"d\", 3]"), {"config.json: ads.testDevices: expected a list of texts"}},
        {replaced("\"privacyPolicy\": \"https://p.example\"", "\"privacyPolicy\": null"),
         {"config.json: urls.privacyPolicy: expected a text"}},
        {replaced("\"rewardedId\": \"r\", ", ""), {"config.json: ads.rewardedId: missing"}},
        {replaced("\"loadSeconds\": 1.0", "\"loadSeconds\": \"soon\""),
         {"config.json: ads.simulation.loadSeconds must be a number"}},
        {replaced("\"fill\": true", "\"fill\": 1"), {"config.json: ads.simulation.fill must be true or false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(problemsOf(&c.text), c.problems);
    }
}

}  // namespace
