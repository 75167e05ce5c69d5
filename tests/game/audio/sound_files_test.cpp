#include "engine/audio/mixer.h"
#include "game/audio/sounds.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <span>

namespace brinkfall {
namespace {

using namespace testing;

constexpr int sampleRate = 44100;
constexpr double fullScale = 32768;

/// The samples of a plain 16-bit WAV file; none when it is missing.
std::vector<std::int16_t> samplesOf(AudioClip clip) {
    constexpr std::streamoff headerSize = 44;
    std::ifstream file(audioFile(BUILT_ASSETS, clip), std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    std::vector<std::int16_t> samples((std::streamoff(file.tellg()) - headerSize) / 2);
    file.seekg(headerSize).read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    return samples;
}

double peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak / fullScale;
}

double rmsOf(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (double sample : samples)
        sum += sample * sample;
    return std::sqrt(sum / double(std::max<size_t>(samples.size(), 1))) / fullScale;
}

TEST(SoundFiles, EveryEffectHasItsOwnFileThatStartsAtOnceAndDoesNotClip) {
    constexpr int attack = sampleRate / 50;
    std::set<std::string_view> names;
    for (int index = 0; index < int(Sound::Count); ++index) {
        const AudioClip clip = Sound(index);
        SCOPED_TRACE(clip.name);
        EXPECT_TRUE(names.insert(clip.name).second);
        const auto samples = samplesOf(clip);
        ASSERT_GT(samples.size(), attack);
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.05), Lt(0.9)));
        EXPECT_GT(peakOf(std::span(samples).first(attack)), 0.001);
    }
}

TEST(SoundFiles, MusicIsLongSitsUnderTheEffectsAndLoopsWithoutAGapOrAClick) {
    constexpr int stereo = 2;
    constexpr int edge = stereo * sampleRate / 20;
    constexpr double threeDecibels = 0.708;
    const double jinglePeak = peakOf(samplesOf(Sound::Reward));
    // A single Counter landing is to be heard over any of the tunes.
    double softestClink = 1;
    for (int variant = int(Sound::CoinClink0); variant < int(Sound::CoinClink0) + coinClinkCount; ++variant)
        softestClink = std::min(softestClink, rmsOf(samplesOf(Sound(variant))));
    for (int index = 0; index < int(Music::Count); ++index) {
        const AudioClip clip = Music(index);
        SCOPED_TRACE(clip.name);
        const auto samples = samplesOf(clip);
        ASSERT_GE(samples.size(), 30 * sampleRate * stereo);
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.1), Lt(0.6 * jinglePeak)));
        EXPECT_LT(rmsOf(samples), threeDecibels * softestClink);
        EXPECT_GT(peakOf(std::span(samples).first(edge)), 0.002);
        EXPECT_GT(peakOf(std::span(samples).last(edge)), 0.002);
        EXPECT_LT(std::abs(samples[0] - samples[samples.size() - stereo]) / fullScale, 0.02);
    }
}

} // namespace
} // namespace brinkfall
