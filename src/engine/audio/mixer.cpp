#include "engine/audio/mixer.h"

#include <algorithm>

namespace brinkfall {

class AudioDevice {}; // TEMPORARY

Mixer::Mixer(const std::string&, Output) {}

Mixer::~Mixer() = default;

void Mixer::setSuspended(bool) {}

int Mixer::timesPlayed(AudioClip clip) const {
    return int(std::ranges::count(history_, clip, &Request::clip));
}

void Mixer::remember(Request request) {
    if (history_.size() == historyLength)
        history_.pop_front();
    history_.push_back(request);
}

AudioSource::~AudioSource() = default;

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::playOneShot(AudioClip effect) {
    mixer_.remember({effect, volume_});
}

void AudioSource::play(AudioClip clip) {
    start(clip, false);
}

void AudioSource::playLooped(AudioClip clip) {
    start(clip, true);
}

void AudioSource::start(AudioClip clip, bool loops) {
    clip_ = clip;
    loops_ = loops;
    state_ = State::Playing;
    mixer_.remember({clip, volume_});
}

void AudioSource::stop() {
    state_ = State::Stopped;
}

void AudioSource::pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void AudioSource::resume() {
    if (state_ == State::Paused)
        state_ = State::Playing;
}

} // namespace brinkfall
