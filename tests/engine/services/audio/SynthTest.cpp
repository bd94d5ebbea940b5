// Sound recipes: how notes, sequences, envelopes, filters and effects
// render, what a broken recipe is told, and that every sound of the content
// pack is audible, never clips and ends (or loops) where its recipe says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/content/ResourceIndex.h"
#include "engine/services/audio/SoundBank.h"

using namespace engine;

namespace {

SoundRecipe parsed(const std::string& json) {
    SoundRecipe r;
    std::string error;
    EXPECT_TRUE(parseSoundRecipe(json, r, error)) << error;
    return r;
}

float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Sign changes per sample: a rough measure of how bright a sound is.
double crossings(const std::vector<float>& s) {
    size_t n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return double(n) / double(s.size());
}

}  // namespace

TEST(Synth, RendersNotesAtTheirTimesAndTheSameEveryTime) {
    SoundRecipe r = parsed(R"({"notes":[{"wave":"square","freq":100,"start":0.5,"duration":0.25}]})");
    auto samples = renderSound(r, 1000);
    EXPECT_NEAR(samples.size(), 751u, 1u);
    EXPECT_EQ(samples[100], 0.0f);  // silent before the note starts
    EXPECT_NE(samples[600], 0.0f);

    SoundRecipe noisy = parsed(R"({"notes":[{"wave":"pink","duration":0.2},{"wave":"brown","duration":0.2}]})");
    EXPECT_EQ(renderSound(noisy, 8000), renderSound(noisy, 8000));
}

TEST(Synth, ASequencePlaysEachPitchOnItsBeatWithTheInstrument) {
    SoundRecipe r = parsed(R"({"tempo": 120, "instruments": {"pluck": {"wave": "triangle", "volume": 0.3}},
        "parts": [{"instrument": "pluck", "notes": "A4 r/2 C5+E5/0.5", "start": 1}]})");
    ASSERT_EQ(r.notes.size(), 3u);
    EXPECT_FLOAT_EQ(r.notes[0].start, 1.0f);
    EXPECT_FLOAT_EQ(r.notes[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(r.notes[0].freq, 440.0f);
    EXPECT_EQ(r.notes[0].wave, Wave::Triangle);
    EXPECT_FLOAT_EQ(r.notes[1].start, 2.5f);  // after one beat and a two-beat rest
    EXPECT_NEAR(r.notes[1].freq, 523.25f, 0.01f);
    EXPECT_NEAR(r.notes[2].freq, 659.26f, 0.01f);
    EXPECT_FLOAT_EQ(r.notes[2].duration, 0.25f);
    EXPECT_FLOAT_EQ(r.notes[2].volume, 0.3f);
}

TEST(Synth, FiltersEnvelopesAndEffectsShapeTheSound) {
    auto white = renderSound(parsed(R"({"notes":[{"wave":"noise","duration":0.5}]})"), 22050);
    auto low = renderSound(
        parsed(R"({"notes":[{"wave":"noise","duration":0.5,"filter":{"type":"lowpass","freq":300}}]})"), 22050);
    auto high = renderSound(
        parsed(R"({"notes":[{"wave":"noise","duration":0.5,"filter":{"type":"highpass","freq":6000}}]})"), 22050);
    EXPECT_LT(crossings(low), crossings(white) / 3);
    EXPECT_GT(crossings(high), crossings(white));

    // A plucked note: loud at once, down to the sustain level after its decay.
    auto pluck = renderSound(
        parsed(R"({"notes":[{"wave":"sine","freq":200,"duration":1,"attack":0.001,"decay":0.2,"sustain":0.1,"volume":1}]})"),
        8000);
    EXPECT_GT(peak(pluck, 0, 400), 0.9f);
    EXPECT_LT(peak(pluck, 3000, 6000), 0.12f);

    // Echo and reverb ring on after the note, and the clip is long enough for them.
    SoundRecipe dry = parsed(R"({"notes":[{"freq":300,"duration":0.1}]})");
    SoundRecipe wet = parsed(R"({"notes":[{"freq":300,"duration":0.1}],
        "echo":{"delay":0.2,"feedback":0.5,"mix":0.5},"reverb":{"room":0.7,"mix":0.3}})");
    auto ringing = renderSound(wet, 8000);
    EXPECT_GT(ringing.size(), renderSound(dry, 8000).size() + 8000);
    EXPECT_GT(peak(ringing, 1600, 2400), 0.05f);  // the first echo, 0.2 s after the note
}

TEST(Synth, ALoopFoldsItsRingingEndOntoItsStart) {
    // One note at the very end of a one-second loop: its reverb must sound at
    // the loop's start, as it does when the loop comes round again.
    SoundRecipe r = parsed(R"({"loop": true, "length": 1, "reverb": {"room": 0.8, "mix": 0.5},
        "notes": [{"freq": 400, "start": 0.85, "duration": 0.1, "release": 0.05}]})");
    auto samples = renderSound(r, 8000);
    EXPECT_EQ(samples.size(), 8000u);
    EXPECT_GT(peak(samples, 0, 800), 0.01f);
}

TEST(Synth, BrokenRecipesAreRefusedNamingWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "a sound must be a JSON object"},
        {R"({"loop": true})", "a sound needs a list of \"notes\" or of \"parts\""},
        {R"({"notes":[{"wave":"kazoo"}]})", "note 1: unknown wave \"kazoo\""},
        {R"({"notes":[{"duration":0.1},{"frq":440}]})", "note 2: unknown field \"frq\""},
        {R"({"notes":[{"volume":"loud"}]})", "note 1: \"volume\" must be a number"},
        {R"({"notes":[{"duration":0}]})", "note 1: a note needs a positive duration and a start of 0 or more"},
        {R"({"notes":[{"filter":{"type":"notch"}}]})", "note 1 filter: \"type\" must be lowpass, highpass or bandpass"},
        {R"({"notes":[{"note":"H2"}]})", "note 1: \"note\" must be a pitch such as \"A4\" or \"C#5\", not \"H2\""},
        {R"({"parts":[{"instrument":"harp","notes":"A4"}]})", "part 1: unknown instrument \"harp\""},
        {R"({"instruments":{"p":{}},"parts":[{"instrument":"p","notes":"A4 X9/2"}]})",
         "part 1: \"X9\" is not a pitch such as \"A4\", a chord \"C4+E4\" or \"r\""},
        {R"({"instruments":{"p":{}},"parts":[{"instrument":"p","notes":"A4/0"}]})", "part 1: bad length in \"A4/0\""},
        {R"({"notes":[],"reverb":{"room":1.2}})", "reverb: room must be 0 to below 1, damp 0 to 1"},
        {R"({"notes":[],"echo":{"delay":0.1,"feedback":1}})", "echo: delay must be 0 or more and feedback below 1"},
    };
    for (const Case& c : cases) {
        SoundRecipe r;
        std::string error;
        EXPECT_FALSE(parseSoundRecipe(c.json, r, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(Synth, EverySoundOfThePackIsAudibleNeverClipsAndEndsWhereItsRecipeSays) {
    std::string error;
    auto index = ResourceIndex::fromDirectory(ESCAPE_CONTENT, error);
    ASSERT_TRUE(error.empty()) << error;
    const int rate = 22050;
    SoundBank bank(index, rate);
    std::vector<std::string> ids = {"bgm1", "bgm2"};
    for (int i = 0; i < 26; ++i) ids.push_back((i < 10 ? "se0" : "se") + std::to_string(i));
    for (auto& id : ids) {
        SCOPED_TRACE(id);
        const Clip* clip = bank.clip(id, &error);
        ASSERT_NE(clip, nullptr) << error;
        SoundRecipe recipe;
        ASSERT_TRUE(parseSoundRecipe(*index.find("sounds/" + id), recipe, error)) << error;
        const auto& s = clip->samples;
        double energy = 0;
        for (float x : s) energy += double(x) * x;
        EXPECT_GT(std::sqrt(energy / double(s.size())), 0.01) << "too quiet";
        EXPECT_LT(peak(s), 1.0f) << "clips";
        if (recipe.loop) {
            EXPECT_EQ(s.size(), size_t(std::lround(double(recipe.length()) * rate)));
            // No click where the loop comes round: the step from its last sample
            // to its first is no larger than the largest step inside it.
            float largest = 0;
            for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), largest);
        } else {
            EXPECT_EQ(s.size(), size_t(std::ceil(double(recipe.length()) * rate)) + 1);
            EXPECT_LT(peak(s, s.size() - rate / 100), 0.02f) << "still sounding at its end";
        }
    }
    EXPECT_TRUE(bank.clip("bgm1")->loop);
    EXPECT_FALSE(bank.clip("se00")->loop);
}
