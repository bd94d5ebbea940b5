// Sound recipes render to the length their notes give, and every sound of
// the content pack is a valid recipe.
#include <gtest/gtest.h>

#include "engine/content/ResourceIndex.h"
#include "engine/services/audio/SoundBank.h"

using namespace engine;

TEST(Synth, RendersNotesAtTheirTimesAndRefusesBrokenRecipes) {
    SoundRecipe r;
    std::string error;
    ASSERT_TRUE(parseSoundRecipe(R"({"notes":[{"wave":"square","freq":100,"start":0.5,"duration":0.25}]})", r, error));
    auto samples = renderSound(r, 1000);
    EXPECT_NEAR(samples.size(), 751u, 1u);
    EXPECT_EQ(samples[100], 0.0f);  // silent before the note starts
    EXPECT_NE(samples[600], 0.0f);

    EXPECT_FALSE(parseSoundRecipe(R"({"notes":[{"wave":"kazoo"}]})", r, error));
    EXPECT_EQ(error, "unknown wave \"kazoo\"");
    EXPECT_FALSE(parseSoundRecipe("not json", r, error));
}

TEST(Synth, EveryClipOfTheContentPackRenders) {
    std::string error;
    auto index = ResourceIndex::fromDirectory(ESCAPE_CONTENT, error);
    ASSERT_TRUE(error.empty()) << error;
    SoundBank bank(index, 8000);
    std::vector<std::string> ids = {"bgm1", "bgm2"};
    for (int i = 0; i < 26; ++i) ids.push_back((i < 10 ? "se0" : "se") + std::to_string(i));
    for (auto& id : ids) {
        const Clip* clip = bank.clip(id, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_GT(clip->samples.size(), 100u) << id;
    }
    EXPECT_TRUE(bank.clip("bgm1")->loop);
}
