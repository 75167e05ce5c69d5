#pragma once

#include "engine/audio/audio_clip.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brinkfall {

class AudioDevice;
class AudioSource;

/// Where the build puts `clip`.
std::string audioFile(const std::string& assetsFolder, AudioClip clip);

/// Where all sound goes. Without a device it is silent and otherwise behaves the same.
class Mixer {
public:
    enum class Output { Device, None };

    /// A clip that a source was asked to play, and the source's volume at the time.
    struct Request {
        AudioClip clip;
        float volume = 0;
    };
    static constexpr std::size_t historyLength = 1024;

    Mixer(const std::string& assetsFolder, Output output);
    ~Mixer();

    /// Lets go of the device while the game is in the background, where even silence would keep a thread busy.
    /// Afterwards music and loops go on; all else is dropped.
    void setSuspended(bool suspended);

    /// How often `clip` is among the latest requests, whether or not it could be heard.
    int timesPlayed(AudioClip clip) const;

private:
    friend class AudioSource;

    void remember(Request request);
    void suspend();
    void resume();

    std::string assetsFolder_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<const AudioSource*> sources_;
    std::optional<double> suspendedAt_; ///< Seconds into the music.
    std::deque<Request> history_;
};

/// Plays one clip that it can loop, pause and stop, and any number of one-shots over it, all at one volume.
/// It falls silent when it is destroyed, which must be before its mixer is.
class AudioSource {
public:
    explicit AudioSource(Mixer& mixer);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// From 0 to 1. A change also reaches what is already playing.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Plays an effect once. In a crowd of sounds it may be softened or left out.
    void playOneShot(AudioClip effect);

    /// Makes `clip` the source's clip and plays it from the start. Music always loops.
    void play(AudioClip clip);
    void playLooped(AudioClip clip);
    /// These three leave one-shots alone.
    void stop();
    void pause();
    void resume();

    AudioClip clip() const { return clip_; }
    bool loops() const { return loops_; }
    /// Whether the clip was started, and neither stopped nor paused since.
    bool isPlaying() const { return state_ == State::Playing; }

private:
    friend class Mixer;

    enum class State { Stopped, Playing, Paused };

    void start(AudioClip clip, bool loops);

    Mixer& mixer_;
    AudioClip clip_;
    float volume_ = 1;
    bool loops_ = false;
    State state_ = State::Stopped;
};

} // namespace brinkfall
