/*
 * Checks which voice a sound gets, how a loud mix is held down, and what the mixer remembers and
 * logs. Voices takes the time as an argument and Limiter works on a plain buffer, so neither needs
 * a device. The mixer tests play clips that have no files, which leaves the record of requests and
 * the warnings to look at.
 */
#include "engine/audio/limiter.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voices.h"
#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace brinkfall {
namespace {

using namespace testing;

constexpr AudioClip missingEffect{"missing_effect", AudioClip::Kind::Effect};
constexpr AudioClip missingMusic{"missing_music", AudioClip::Kind::Music};

TEST(Voices, VariantsThatStartTogetherAreHeardOnce) {
    Voices voices;
    EXPECT_TRUE(voices.claim("clink_0", 1, 0.2));
    // The number after the underscore does not make another sound: clink_10 is refused 0.01
    // seconds after clink_0, while click is granted at the same moment.
    EXPECT_FALSE(voices.claim("clink_10", 1.01, 0.2));
    EXPECT_TRUE(voices.claim("click", 1.01, 0.2));
}

TEST(Voices, AStreamOfOneSoundIsSoftenedAndKeepsToItsShare) {
    Voices voices;
    // The fanfare lasts 3 seconds and the last coin falls at 1.45, so its voice is busy throughout
    // and no coin may take it.
    const int fanfare = voices.claim("fanfare", 0, 3)->voice;
    std::set<int> used;
    float gain = 1;
    for (int coin = 0; coin < 30; ++coin) {
        // Each coin rings for 5 seconds, so all 30 overlap. None is refused, as value() would
        // throw, so once the sound has its full share, later coins take over voices of earlier
        // ones.
        const auto grant = voices.claim("clink", coin * 0.05, 5).value();
        used.insert(grant.voice);
        gain = grant.gain;
    }
    EXPECT_THAT(used, AllOf(SizeIs(Voices::maxPerSound), Not(Contains(fanfare))));
    EXPECT_LT(gain, 0.6f);
    // The last coin ended at 6.45 seconds, so by 10 the softening is gone.
    EXPECT_EQ(voices.claim("clink", 10, 5)->gain, 1);
}

TEST(Voices, WhenAllAreBusyTheOneNearestItsEndGivesWay) {
    constexpr std::string_view names = "abcdefghijklmnopqrstuvwxyz";
    Voices voices;
    const int brief = voices.claim("brief", 0, 1)->voice;
    // Every voice gets a name of its own, so the share for one sound does not get in the way. They
    // end at 2 seconds and brief at 1, which makes brief the one to give way at 0.5.
    for (int other = 1; other < Voices::count; ++other)
        EXPECT_NE(voices.claim(names.substr(other, 1), 0, 2)->voice, brief);
    EXPECT_EQ(voices.claim("late", 0.5, 1)->voice, brief);
}

TEST(Limiter, HoldsALoudMixUnderTheCeilingAndThenRecovers) {
    std::vector<float> samples(88200, 0.5f);
    samples[10] = -3;
    samples[11] = 2;
    Limiter().process(samples);
    EXPECT_THAT(samples, Each(FloatNear(0, Limiter::ceiling + 1e-6f)));
    EXPECT_EQ(samples.front(), 0.5f);
    // Right after the peak the gain is still below half. The first and last samples show that it
    // is untouched before the peak and fully back by the end.
    EXPECT_LT(samples[12], 0.25f);
    EXPECT_EQ(samples.back(), 0.5f);
}

TEST(Mixer, KeepsOnlyTheLatestRequests) {
    Mixer mixer("", Mixer::Output::None);
    AudioSource source(mixer);
    source.play(missingMusic);
    // These requests fill the whole history and push the music out, so its count is 0 although it
    // was played.
    for (std::size_t shot = 0; shot < Mixer::historyLength; ++shot)
        source.playOneShot(missingEffect);
    EXPECT_EQ(mixer.timesPlayed(missingMusic), 0);
    EXPECT_EQ(mixer.timesPlayed(missingEffect), int(Mixer::historyLength));
}

/// What is logged while clips without files are played through one of SDL's drivers.
std::vector<std::string> warningsWithDriver(const char* driver) {
    std::vector<std::string> lines;
    // The listener holds a reference to a local, so it must be replaced before this function
    // returns.
    listenToLog([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // SDL looks at this variable when its audio starts, so it has to be set before the mixer is
    // made.
    setenv("SDL_AUDIODRIVER", driver, true);
    {
        Mixer mixer(BUILT_ASSETS, Mixer::Output::Device);
        AudioSource source(mixer);
        source.playOneShot(missingEffect);
        source.playLooped(missingEffect);
        source.play(missingMusic);
        mixer.setSuspended(true);
    }
    unsetenv("SDL_AUDIODRIVER");
    listenToLog({});
    return lines;
}

TEST(Mixer, AMissingDeviceOrFileIsReportedOnceAndPlayGoesOn) {
    EXPECT_THAT(warningsWithDriver("none"), ElementsAre(HasSubstr("without sound")));
    // The dummy driver opens and discards the sound, so play gets as far as looking for the files.
    // The effect is asked for twice but reported once.
    EXPECT_THAT(warningsWithDriver("dummy"), ElementsAre(HasSubstr("missing_effect"), HasSubstr("missing_music")));
}

} // namespace
} // namespace brinkfall
