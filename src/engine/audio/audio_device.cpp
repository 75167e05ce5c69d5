/*
 * Plays sounds through SDL_mixer on behalf of audio sources. The low channels carry one-shots,
 * with the voice number as the channel number; the channels above them hold sources' own effects,
 * and music has a stream of its own. Each busy channel remembers its source, and the refresh
 * methods read volume and pause state back from that source. A source must therefore be forgotten
 * before it is destroyed.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace brinkfall {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int forever = -1;

// Goes from 0 to 1 onto SDL_mixer's scale of 0 to 128, so 0.5 becomes 64.
int mixVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

// Loaded chunks are in the device's format, so a second takes 44100 * 2 * 4 = 352800 bytes.
double secondsOf(const Mix_Chunk& chunk) {
    return double(chunk.alen) / (sampleRate * stereo * sizeof(float));
}

// SDL_mixer calls this on the audio thread with the finished mix. The bytes can be read as floats
// because the device is opened with no change of format allowed.
void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

/// ALSA tells each step of a failed search for a sound card, eight lines without one, where the warning below says it
/// once. SDL loads the same library, so this hears it too.
void logAlsa(const char* file, int line, const char* function, int /*error*/, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    logDebug("ALSA {}:{} ({}) {}", file, line, function, text.data());
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(const std::string& assetsFolder) {
    // Set before SDL looks for a device, or the messages of that search would be missed.
    snd_lib_error_set_handler(logAlsa);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Floats have the headroom that the limiter needs, and at the files' own rate nothing is resampled on loading.
    if (initialised && Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice(assetsFolder));

    logWarning("Playing without sound: {}", SDL_GetError());
    // No AudioDevice exists on this path, so its destructor cannot undo the initialisation.
    if (initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(limit, &limiter_);
}

AudioDevice::~AudioDevice() {
    // The order matters: first the audio thread lets go of the limiter, then music and effects are
    // freed while the mixer is still open. Left to the members' own destructors, they would be
    // freed after it had closed.
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Free::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void AudioDevice::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

void AudioDevice::playOneShot(const AudioSource& source, AudioClip effect) {
    // A silent source neither loads the file nor takes a voice from sounds that can be heard.
    if (source.volume() == 0)
        return;
    Mix_Chunk* chunk = load(effect);
    if (!chunk)
        return;
    if (const auto grant = voices_.claim(effect.name, double(SDL_GetTicks64()) / 1000, secondsOf(*chunk))) {
        channels_[grant->voice] = {&source, grant->gain};
        // Sets the volume before playback, so that the sound does not begin at the level of the
        // channel's previous one.
        refreshChannel(grant->voice);
        Mix_PlayChannel(grant->voice, chunk, 0);
    }
}

void AudioDevice::start(const AudioSource& source) {
    stop(source);
    if (source.clip().kind == AudioClip::Kind::Music)
        startMusic(source);
    else
        startEffect(source);
    // Needed for a source that is paused when its clip starts, as can happen when the mixer
    // resumes: the clip is started and then paused at once.
    follow(source);
}

void AudioDevice::stop(const AudioSource& source) {
    for (int channel = Voices::count; channel < channelCount; ++channel)
        if (channels_[channel].source == &source)
            release(channel);
    if (musicSource_ == &source) {
        music_.reset();
        musicSource_ = nullptr;
    }
}

void AudioDevice::follow(const AudioSource& source) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (channels_[channel].source == &source)
            refreshChannel(channel);
    refreshMusic();
}

// Unlike stop(), this also ends one-shots, whose channels would otherwise keep a pointer to a
// destroyed source.
void AudioDevice::forget(const AudioSource& source) {
    stop(source);
    for (int voice = 0; voice < Voices::count; ++voice)
        if (channels_[voice].source == &source)
            release(voice);
}

double AudioDevice::musicPosition() const {
    return music_ ? Mix_GetMusicPosition(music_.get()) : 0;
}

void AudioDevice::seekMusic(double seconds) {
    if (music_)
        Mix_SetMusicPosition(seconds);
}

Mix_Chunk* AudioDevice::load(AudioClip effect) {
    // A failed load stays in the map as null, so a missing file is tried and reported only once.
    const auto [entry, isNew] = effects_.try_emplace(effect.name);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(audioFile(assetsFolder_, effect).c_str()));
        if (!entry->second)
            logWarning("Cannot play the sound '{}': {}", effect.name, Mix_GetError());
    }
    return entry->second.get();
}

void AudioDevice::startMusic(const AudioSource& source) {
    // There is one music stream, so this ends whatever music another source had playing.
    music_.reset(Mix_LoadMUS(audioFile(assetsFolder_, source.clip()).c_str()));
    musicSource_ = music_ ? &source : nullptr;
    Mix_VolumeMusic(mixVolume(source.volume()));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0)
        logWarning("Cannot play the music '{}': {}", source.clip().name, Mix_GetError());
}

void AudioDevice::startEffect(const AudioSource& source) {
    Mix_Chunk* chunk = load(source.clip());
    for (int channel = Voices::count; chunk && channel < channelCount; ++channel) {
        // A paused channel still counts as playing, so a paused clip keeps its place. When all are
        // taken, the new clip is dropped.
        if (Mix_Playing(channel))
            continue;
        channels_[channel] = {&source};
        refreshChannel(channel);
        Mix_PlayChannel(channel, chunk, source.loops() ? forever : 0);
        return;
    }
}

void AudioDevice::release(int channel) {
    Mix_HaltChannel(channel);
    channels_[channel] = {};
}

// The channel must have a source. Pausing a source holds its own clip but lets its one-shots play
// out.
void AudioDevice::refreshChannel(int channel) {
    const auto& [source, gain] = channels_[channel];
    Mix_Volume(channel, mixVolume(source->volume() * gain));
    const bool isOneShot = channel < Voices::count;
    if (isOneShot || source->isPlaying())
        Mix_Resume(channel);
    else
        Mix_Pause(channel);
}

void AudioDevice::refreshMusic() {
    if (!musicSource_)
        return;
    Mix_VolumeMusic(mixVolume(musicSource_->volume()));
    if (musicSource_->isPlaying())
        Mix_ResumeMusic();
    else
        Mix_PauseMusic();
}

} // namespace brinkfall
