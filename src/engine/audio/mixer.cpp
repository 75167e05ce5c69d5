/*
 * Connects audio sources to a sound device that may be absent. Sources keep their clip, volume and
 * state themselves and pass each change on only if a device is open. That lets the mixer close the
 * device in the background and rebuild what should be heard from the sources' state alone.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"

#include <algorithm>
#include <utility>

namespace brinkfall {

std::string audioFile(const std::string& assetsFolder, AudioClip clip) {
    const char* folder = clip.kind == AudioClip::Kind::Music ? "/audio/music/" : "/audio/effects/";
    return assetsFolder + folder + std::string(clip.name) + ".ogg";
}

Mixer::Mixer(const std::string& assetsFolder, Output output)
    : assetsFolder_(assetsFolder), device_(output == Output::Device ? AudioDevice::open(assetsFolder) : nullptr) {}

// Defined here because destroying the device needs its full type, which the header only declares.
Mixer::~Mixer() = default;

// Repeated calls do nothing, and a mixer that was never suspended with a device does not open one
// here.
void Mixer::setSuspended(bool suspended) {
    if (suspended && device_)
        suspend();
    else if (!suspended && suspendedAt_)
        resume();
}

void Mixer::suspend() {
    // Read first, since the position is lost with the device.
    suspendedAt_ = device_->musicPosition();
    device_.reset();
}

void Mixer::resume() {
    device_ = AudioDevice::open(assetsFolder_);
    // The saved position stays set, so a later call can try again.
    if (!device_)
        return;
    // Music always loops, so this test covers it too. Paused sources are included, and the device
    // pauses them again right after starting them.
    for (const AudioSource* source : sources_)
        if (source->loops() && source->state_ != AudioSource::State::Stopped)
            device_->start(*source);
    // Comes after the sources have started, because seeking needs loaded music.
    device_->seekMusic(*std::exchange(suspendedAt_, std::nullopt));
}

int Mixer::timesPlayed(AudioClip clip) const {
    return int(std::ranges::count(history_, clip, &Request::clip));
}

// Drops the oldest request once 1024 are held, so timesPlayed() counts only within that window.
void Mixer::remember(Request request) {
    if (history_.size() == historyLength)
        history_.pop_front();
    history_.push_back(request);
}

AudioSource::AudioSource(Mixer& mixer) : mixer_(mixer) {
    mixer_.sources_.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(mixer_.sources_, this);
    if (mixer_.device_)
        mixer_.device_->forget(*this);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (mixer_.device_)
        mixer_.device_->follow(*this);
}

void AudioSource::playOneShot(AudioClip effect) {
    mixer_.remember({effect, volume_});
    if (mixer_.device_)
        mixer_.device_->playOneShot(*this, effect);
}

void AudioSource::play(AudioClip clip) {
    start(clip, clip.kind == AudioClip::Kind::Music);
}

void AudioSource::playLooped(AudioClip clip) {
    start(clip, true);
}

void AudioSource::start(AudioClip clip, bool loops) {
    // All fields are set before the device is called, because it reads them back from the source.
    clip_ = clip;
    loops_ = loops;
    state_ = State::Playing;
    mixer_.remember({clip, volume_});
    if (mixer_.device_)
        mixer_.device_->start(*this);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    if (mixer_.device_)
        mixer_.device_->stop(*this);
}

void AudioSource::pause() {
    // A stopped source stays stopped, so that a later resume() does not mark it as playing.
    if (state_ == State::Playing)
        state_ = State::Paused;
    if (mixer_.device_)
        mixer_.device_->follow(*this);
}

void AudioSource::resume() {
    if (state_ == State::Paused)
        state_ = State::Playing;
    if (mixer_.device_)
        mixer_.device_->follow(*this);
}

} // namespace brinkfall
