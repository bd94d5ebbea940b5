// The desktop's mixer: overlapping effects, one started clip per source,
// looping, stopping and volume.
#include <gtest/gtest.h>

#include <vector>

#include "frontends/common/Mixer.h"

namespace {

// Sets only the samples; the clip's other fields keep their defaults.
engine::Clip clip(std::vector<float> samples) {
    engine::Clip c;
    c.samples = std::move(samples);
    return c;
}

// The buffer starts at 99 so that a frame the mixer leaves unwritten shows up. Silence has to be
// written as 0.
std::vector<float> mix(frontend::Mixer& m, size_t frames) {
    std::vector<float> out(frames, 99.0f);
    m.mix(out.data(), frames);
    return out;
}

// Both effects use source 1 and still sound together: 0.1 + 0.2 * 0.5 = 0.2 in the first frame.
// The shorter one then ends, and after the third frame no voice is left.
TEST(Mixer, OneShotsOverlapAndEndByThemselves) {
    engine::Clip a = clip({0.1f, 0.1f, 0.1f}), b = clip({0.2f});
    frontend::Mixer m;
    m.playOneShot(1, a, 1.0f);
    m.playOneShot(1, b, 0.5f);
    EXPECT_EQ(mix(m, 4), (std::vector<float>{0.2f, 0.1f, 0.1f, 0.0f}));
    EXPECT_EQ(m.voices(), 0u);
}

// The second play() silences music but leaves the effect: 0.25 + 0.1 = 0.35. The two voices left
// are the looping clip and the effect, which has two samples to go.
TEST(Mixer, PlayReplacesTheSourcesClipButNotItsEffects) {
    engine::Clip music = clip({0.5f, 0.5f}), other = clip({0.25f, 0.25f}), effect = clip({0.1f, 0.1f, 0.1f, 0.1f});
    frontend::Mixer m;
    m.play(1, music, true, 1.0f);
    m.playOneShot(1, effect, 1.0f);
    m.play(1, other, true, 1.0f);
    EXPECT_EQ(mix(m, 2), (std::vector<float>{0.35f, 0.35f}));
    EXPECT_EQ(m.voices(), 2u);
}

// Five frames of a two-sample loop end in the middle of the third pass. The single clip is filled
// up with silence and its voice is removed.
TEST(Mixer, LoopsWrapAndSingleClipsStop) {
    engine::Clip music = clip({0.1f, 0.2f});
    frontend::Mixer looping, once;
    looping.play(1, music, true, 1.0f);
    once.play(1, music, false, 1.0f);
    EXPECT_EQ(mix(looping, 5), (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f, 0.1f}));
    EXPECT_EQ(mix(once, 3), (std::vector<float>{0.1f, 0.2f, 0.0f}));
    EXPECT_EQ(looping.voices(), 1u);
    EXPECT_EQ(once.voices(), 0u);
}

TEST(Mixer, StopAndVolumeActOnOneSourceOnly) {
    engine::Clip music = clip({0.5f}), effect = clip({0.5f, 0.5f});
    frontend::Mixer m;
    m.play(1, music, true, 1.0f);
    m.play(2, music, true, 1.0f);
    m.playOneShot(1, effect, 1.0f);
    m.setVolume(2, 0.5f);
    EXPECT_EQ(mix(m, 1), (std::vector<float>{1.0f}));  // 0.5 + 0.25 + 0.5, clamped
    // The effect on source 1 still has a sample of 0.5 left, so the 0.25 that follows shows that
    // stop() ends effects as well as the started clip.
    m.stop(1);
    EXPECT_EQ(mix(m, 1), (std::vector<float>{0.25f}));
    m.stop(2);
    EXPECT_EQ(mix(m, 1), (std::vector<float>{0.0f}));
}

// An empty clip must not become a voice even when looped, since it has no sample to wrap back to.
TEST(Mixer, AnEmptyClipPlaysNothing) {
    engine::Clip empty;
    frontend::Mixer m;
    m.play(1, empty, true, 1.0f);
    m.playOneShot(1, empty, 1.0f);
    EXPECT_EQ(m.voices(), 0u);
    EXPECT_EQ(mix(m, 2), (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
