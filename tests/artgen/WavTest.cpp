/*
 * Checks the bytes WavFile::Encode writes and the samples Synth::Render computes. The small
 * readers pick little-endian fields out of the encoded bytes, and tone builds the one-voice recipe
 * the synth tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/artgen/Synth.h"
#include "tools/artgen/WavFile.h"

using artgen::SoundRecipe;
using artgen::Synth;
using artgen::Voice;
using artgen::WavFile;

namespace {

uint32_t u32(const std::vector<uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // not fit an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t u16(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
// Samples follow the 44-byte header at 2 bytes each, so sample 3 starts at byte 50.
int16_t sample(const std::vector<uint8_t>& b, std::size_t i) { return static_cast<int16_t>(u16(b, 44 + 2 * i)); }
std::string tag(const std::vector<uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WavFile, HeaderDescribesMono16BitPcm) {
    std::vector<float> s(1000, 0.25f);
    std::vector<uint8_t> w = WavFile::Encode(s, 22050);
    ASSERT_EQ(w.size(), 44u + 2000u);
    EXPECT_EQ(tag(w, 0), "RIFF");
    // The RIFF size leaves out the tag and itself: 2044 - 8 = 2036.
    EXPECT_EQ(u32(w, 4), w.size() - 8);
    EXPECT_EQ(tag(w, 8), "WAVE");
    EXPECT_EQ(tag(w, 12), "fmt ");
    EXPECT_EQ(u32(w, 16), 16u);
    EXPECT_EQ(u16(w, 20), 1);      // PCM
    EXPECT_EQ(u16(w, 22), 1);      // mono
    EXPECT_EQ(u32(w, 24), 22050u);
    EXPECT_EQ(u32(w, 28), 44100u); // bytes per second
    EXPECT_EQ(u16(w, 32), 2);
    EXPECT_EQ(u16(w, 34), 16);
    EXPECT_EQ(tag(w, 36), "data");
    EXPECT_EQ(u32(w, 40), 2000u);
}

TEST(WavFile, SamplesAreScaledRoundedAndClamped) {
    std::vector<uint8_t> w = WavFile::Encode({0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -7.0f});
    EXPECT_EQ(sample(w, 0), 0);
    EXPECT_EQ(sample(w, 1), 32767);
    EXPECT_EQ(sample(w, 2), -32767);
    // 0.5 * 32767 = 16383.5, rounded to 16384. Values beyond 1 are clamped first, and the scale is
    // symmetric, so -1 gives -32767.
    EXPECT_EQ(sample(w, 3), 16384);
    EXPECT_EQ(sample(w, 4), 32767);
    EXPECT_EQ(sample(w, 5), -32767);
}

SoundRecipe tone(double seconds, double hz) {
    SoundRecipe s;
    s.name = "tone";
    s.duration = seconds;
    Voice v;
    v.freqStart = v.freqEnd = hz;
    // No decay, full sustain and no release keep the level flat, so the peak can be judged against
    // the gain of 0.5.
    v.decay = 0;
    v.sustain = 1;
    v.release = 0;
    v.gain = 0.5;
    s.voices.push_back(v);
    return s;
}

TEST(Synth, LengthFollowsTheDuration) {
    EXPECT_EQ(Synth::Render(tone(0.1, 441), 22050).size(), 2205u);
    EXPECT_EQ(Synth::Render(tone(0.5, 441), 22050).size(), 11025u);
    std::vector<uint8_t> w = WavFile::Encode(Synth::Render(tone(0.25, 300), 22050));
    // 0.25 * 22050 = 5512.5 samples, rounded up to 5513, at 2 bytes each.
    EXPECT_EQ(u32(w, 40), 2u * 5513u);
}

TEST(Synth, ToneHasItsPitchAndTheSameSamplesEveryTime) {
    std::vector<float> a = Synth::Render(tone(0.2, 441), 22050);
    EXPECT_EQ(a, Synth::Render(tone(0.2, 441), 22050));
    // 441 Hz over 0.2 s crosses zero upwards about 88 times.
    int ups = 0;
    // Counts once per cycle; 441 * 0.2 = 88.2, and the tolerance covers the partial cycle at the
    // ends.
    for (std::size_t i = 1; i < a.size(); ++i) ups += a[i - 1] < 0 && a[i] >= 0;
    EXPECT_NEAR(ups, 88, 2);
    float peak = 0;
    for (float v : a) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.6f);
}

TEST(Synth, EndsWithoutAClickAndVoicesStartLate) {
    SoundRecipe s = tone(0.2, 441);
    s.voices[0].start = 0.1;
    std::vector<float> a = Synth::Render(s, 22050);
    // The voice starts at sample 0.1 * 22050 = 2205; the loop stops 5 short of that. ASSERT ends
    // at the first bad sample instead of reporting thousands.
    for (std::size_t i = 0; i < 2200; ++i) ASSERT_EQ(a[i], 0.0f) << "sound before the voice starts, sample " << i;
    EXPECT_LT(std::abs(a.back()), 0.01f);
}

}  // namespace
