/*
 * Decodes the built sound and music files with SDL_mixer and measures their peaks, loudness,
 * lengths and edges. The base fixture opens an audio driver in a fixed format and turns a file
 * into float samples, and the one derived from it captures what SDL mixes in order to compare a
 * tune's second round with its first. The expected length of a loop comes from the tune's score,
 * not from its audio file. Samples are interleaved stereo, so a frame is two of them.
 */
#include "engine/audio/mixer.h"
#include "game/audio/sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <span>
#include <thread>

namespace brinkfall {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

/// Opens one of SDL's drivers in the game's own format, in which SDL_mixer decodes the files as the game hears them.
class AudioFiles : public Test {
protected:
    explicit AudioFiles(const char* driver = "dummy") {
        // SDL picks its driver from the environment when audio is initialised, so this has to come
        // first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        // The final 0 forbids SDL to change the format, on which reading the samples as floats
        // relies. A failure is only noted, since a constructor cannot use ASSERT_TRUE, and SetUp
        // reports it.
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0;
    }
    ~AudioFiles() override {
        if (opened_)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    void SetUp() override { ASSERT_TRUE(opened_) << SDL_GetError(); }

    /// Interleaved stereo; none when the file is missing or unreadable.
    static std::vector<float> samplesOf(AudioClip clip) {
        Mix_Chunk* chunk = Mix_LoadWAV(audioFile(BUILT_ASSETS, clip).c_str());
        if (!chunk)
            return {};
        // alen counts bytes, so one second is 352800 bytes or 88200 samples. They are copied
        // because the buffer goes with the chunk when it is freed.
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        std::vector<float> samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }

private:
    bool opened_ = false;
};

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double rmsOf(std::span<const float> samples) {
    double sum = 0;
    for (double sample : samples)
        sum += sample * sample;
    // The lower bound of 1 makes empty input give 0 instead of dividing by zero.
    return std::sqrt(sum / double(std::max<size_t>(samples.size(), 1)));
}

/// The loop's length in frames, from the score's "% loop: N beats" and its tempo.
std::size_t loopFrames(AudioClip music) {
    std::ifstream score(std::string(SOURCE_ASSETS) + "/audio/music/" + std::string(music.name) + ".abc");
    const std::string text{std::istreambuf_iterator<char>(score), {}};
    std::smatch beats;
    std::smatch tempo;
    // A missing score reads as an empty text and ends here too, with a length of 0.
    if (!std::regex_search(text, beats, std::regex("% loop: (\\d+) beats")) ||
        !std::regex_search(text, tempo, std::regex("Q:1/4=(\\d+)")))
        return 0;
    // Multiplying before dividing loses a fraction of a frame at most: 64 beats at a tempo of 120
    // give 64 * 60 * 44100 / 120 = 1411200 frames, or 32 seconds.
    return std::stoul(beats[1]) * 60 * sampleRate / std::stoul(tempo[1]);
}

using SoundFiles = AudioFiles;

TEST_F(SoundFiles, EveryEffectHasItsOwnFileThatStartsAtOnceAndDoesNotClip) {
    // A fiftieth of a second, 1764 samples, within which an effect has to be heard.
    constexpr int attack = stereo * sampleRate / 50;
    std::set<std::string_view> names;
    for (int index = 0; index < int(Sound::Count); ++index) {
        const AudioClip clip = Sound(index);
        SCOPED_TRACE(clip.name);
        // insert answers false for a name already in the set, which catches two effects sharing a
        // file.
        EXPECT_TRUE(names.insert(clip.name).second);
        const auto samples = samplesOf(clip);
        // Has to stop the test, because taking the first samples of a shorter span is undefined.
        ASSERT_GT(samples.size(), attack);
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.05), Lt(0.9)));
        EXPECT_GT(peakOf(std::span(samples).first(attack)), 0.001);
    }
}

TEST_F(SoundFiles, MusicIsLongSitsUnderTheEffectsAndKeepsItsLoopsLengthWithoutAClick) {
    constexpr int edge = stereo * sampleRate / 20;
    // An amplitude ratio of 0.708 is about three decibels down.
    constexpr double threeDecibels = 0.708;
    const double jinglePeak = peakOf(samplesOf(Sound::Reward));
    // A single Counter landing is to be heard over any of the tunes.
    double softestClink = 1;
    // Relies on the clink variants standing next to each other in Sound. One that cannot be read
    // has a loudness of 0, which no tune can stay under.
    for (int variant = int(Sound::CoinClink0); variant < int(Sound::CoinClink0) + coinClinkCount; ++variant)
        softestClink = std::min(softestClink, rmsOf(samplesOf(Sound(variant))));
    for (int index = 0; index < int(Music::Count); ++index) {
        const AudioClip clip = Music(index);
        SCOPED_TRACE(clip.name);
        const auto samples = samplesOf(clip);
        // Thirty seconds are 2646000 samples. Stopping here also guards the accesses to both ends
        // below.
        ASSERT_GE(samples.size(), 30 * sampleRate * stereo);
        // A frame more or less than the score's length would be heard at every turn of the loop.
        EXPECT_EQ(samples.size() / stereo, loopFrames(clip));
        EXPECT_THAT(peakOf(samples), AllOf(Gt(0.1), Lt(0.6 * jinglePeak)));
        EXPECT_LT(rmsOf(samples), threeDecibels * softestClink);
        // Sound is required in the first and last twentieth of a second, as silence there would be
        // heard as a gap in the loop.
        EXPECT_GT(peakOf(std::span(samples).first(edge)), 0.002);
        EXPECT_GT(peakOf(std::span(samples).last(edge)), 0.002);
        // Compares the left channel of the first and last frames, which meet when the loop turns.
        // A large step between them would click.
        EXPECT_LT(std::abs(samples[0] - samples[samples.size() - stereo]), 0.02);
    }
}

/// SDL's disk driver, writing nowhere as fast as it can, and all that it mixes.
class PlayedMusic : public AudioFiles {
protected:
    // driver is static because it runs before the base is constructed, and it sets the disk
    // driver's variables before the base initialises SDL.
    PlayedMusic() : AudioFiles(driver()) { Mix_SetPostMix(capture, this); }
    // The callback is removed before mutex_ and mixed_ are destroyed, as the audio thread would
    // otherwise write into them. The base closes the device only after that.
    ~PlayedMusic() override {
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
    }

    /// What the player mixed, from its first sound on, once it has mixed `frames` of it.
    std::vector<float> play(AudioClip music, std::size_t frames) {
        Mix_Music* stream = Mix_LoadMUS(audioFile(BUILT_ASSETS, music).c_str());
        if (!stream)
            return {};
        // Two spare buffers make up for silence mixed before the tune starts and for cutting at
        // the start of a buffer.
        const std::size_t wanted = (frames + 2 * bufferFrames) * stereo;
        {
            std::scoped_lock lock(mutex_);
            mixed_.clear();
            mixed_.reserve(wanted + bufferFrames * stereo);
        }
        Mix_PlayMusic(stream, -1);
        // Gives up after about 20 seconds of sleeping. If too little was mixed by then, the length
        // check below returns nothing.
        for (auto waited = 0ms; waited < 20s && size() < wanted; waited += 5ms)
            std::this_thread::sleep_for(5ms);
        Mix_HaltMusic();
        Mix_FreeMusic(stream);
        // Mixing goes on after the halt, so the samples are still read under the lock.
        std::scoped_lock lock(mutex_);
        // The tune starts with a buffer, at its first sound or before.
        const auto heard = std::ranges::find_if(mixed_, [](float sample) { return sample != 0; }) - mixed_.begin();
        // Integer division rounds down to a whole buffer of 2048 samples: a first sound at 5000
        // gives a start at 4096. Cutting at the sound itself would lose any zeros with which the
        // tune begins.
        const auto start = mixed_.begin() + heard / (bufferFrames * stereo) * (bufferFrames * stereo);
        if (mixed_.end() - start < std::ptrdiff_t(frames * stereo))
            return {};
        return {start, start + std::ptrdiff_t(frames * stereo)};
    }

private:
    static const char* driver() {
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        return "disk";
    }

    // Called from SDL's audio thread with the object registered in the constructor, hence the
    // lock. The buffer is valid only during the call, so its samples are copied.
    static void capture(void* self, Uint8* stream, int bytes) {
        auto& played = *static_cast<PlayedMusic*>(self);
        const auto* first = reinterpret_cast<const float*>(stream);
        std::scoped_lock lock(played.mutex_);
        played.mixed_.insert(played.mixed_.end(), first, first + bytes / sizeof(float));
    }

    std::size_t size() {
        std::scoped_lock lock(mutex_);
        return mixed_.size();
    }

    std::mutex mutex_;
    std::vector<float> mixed_;
};

TEST_F(PlayedMusic, EachTuneComesRoundAgainWithoutAGap) {
    constexpr std::size_t overlap = sampleRate / 2;
    for (int index = 0; index < int(Music::Count); ++index) {
        const AudioClip clip = Music(index);
        SCOPED_TRACE(clip.name);
        const std::size_t loop = loopFrames(clip);
        const auto mixed = play(clip, loop + overlap);
        ASSERT_EQ(mixed.size(), (loop + overlap) * stereo);
        // Starts one loop length in, where the tune must repeat its first half second. A gap would
        // shift the samples and break the match, while the tolerance allows for rounding.
        const std::span second = std::span(mixed).subspan(loop * stereo);
        EXPECT_THAT(second, Pointwise(FloatNear(1e-5f), std::span(mixed).first(overlap * stereo)));
    }
}

} // namespace
} // namespace brinkfall
