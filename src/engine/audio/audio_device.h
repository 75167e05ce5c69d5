#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/voices.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace brinkfall {

class AudioSource;

/// The sound card behind a Mixer. An effect is read when it is first played and music is streamed, so nothing is
/// loaded at the start. A file that cannot be read is reported and stays silent.
class AudioDevice {
public:
    /// Null, with a warning, when there is no device.
    static std::unique_ptr<AudioDevice> open(const std::string& assetsFolder);
    ~AudioDevice();

    void playOneShot(const AudioSource& source, AudioClip effect);
    /// Starts the source's own clip.
    void start(const AudioSource& source);
    /// Stops the source's own clip.
    void stop(const AudioSource& source);
    /// Takes over the source's volume, and whether it is paused.
    void follow(const AudioSource& source);
    /// Stops all that the source plays, and keeps no reference to it.
    void forget(const AudioSource& source);

    /// In seconds.
    double musicPosition() const;
    void seekMusic(double seconds);

private:
    /// The first channels are the voices of one-shots; the rest hold sources' own clips.
    static constexpr int channelCount = Voices::count + 8;

    struct Channel {
        const AudioSource* source = nullptr;
        float gain = 1;
    };
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(Mix_Music* music) const;
    };

    explicit AudioDevice(std::string assetsFolder);

    Mix_Chunk* load(AudioClip effect);
    void startMusic(const AudioSource& source);
    void startEffect(const AudioSource& source);
    void release(int channel);
    void refreshChannel(int channel);
    void refreshMusic();

    std::string assetsFolder_;
    std::map<std::string_view, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
    const AudioSource* musicSource_ = nullptr;
    std::array<Channel, channelCount> channels_;
    Voices voices_;
    Limiter limiter_; ///< Touched by the audio thread only.
};

} // namespace brinkfall
