/*
 * Plays one of an object's named clips at a time. Starting a clip sets the time to 0 and shows
 * that moment; advance() then moves the time, lets the clip write its values, chooses what plays
 * next and last of all runs the clip's timed actions.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brinkfall {

// Replacing swaps the entry in place, so the default clip stays first, while a clip already
// playing or queued runs on in its old form.
void Animation::add(std::string_view name, Clip clip) {
    auto entry = std::make_shared<const NamedClip>(NamedClip{std::string(name), std::move(clip)});
    const auto old = std::ranges::find(clips_, name, &NamedClip::name);
    if (old == clips_.end())
        clips_.push_back(std::move(entry));
    else
        *old = std::move(entry);
}

void Animation::addOnShow(std::string_view name, Clip clip) {
    add(name, std::move(clip));
    onShow_ = find(name);
}

void Animation::play(std::string_view name) {
    queued_.clear();
    start(find(name));
}

void Animation::play() {
    play(clips_.at(0)->name);
}

void Animation::queue(std::string_view name) {
    if (playing_)
        queued_.push_back(find(name));
    else
        start(find(name));
}

void Animation::stop() {
    playing_ = nullptr;
    queued_.clear();
}

bool Animation::isPlaying(std::string_view name) const {
    return playing_ && playing_->name == name;
}

float Animation::length(std::string_view name) const {
    return find(name)->clip.length();
}

void Animation::cameIntoView() {
    const bool justStarted = playing_ && time_ == 0;
    if (onShow_ && !justStarted)
        play(onShow_->name);
}

void Animation::advance(float seconds) {
    if (!playing_)
        return;
    // This copy keeps the clip alive if one of its actions replaces or stops it.
    const Entry entry = playing_;
    const Clip& clip = entry->clip;
    // At time 0 nothing has passed yet, and -1 lets actions set at 0 run too.
    const float from = time_ == 0 ? -1 : time_;
    const float to = time_ + seconds;
    const bool atEnd = to >= clip.length();

    time_ = atEnd && clip.loops() ? std::fmod(to, clip.length()) : to;
    clip.show(std::min(time_, clip.length()));
    if (atEnd && !queued_.empty()) {
        start(queued_.front());
        queued_.erase(queued_.begin());
    } else if (atEnd && !clip.loops()) {
        playing_ = nullptr;
    }

    // Actions come last, because they may start another clip.
    const float wrappedTo = atEnd && playing_ == entry && time_ > 0 ? time_ : -1;
    clip.pass(from, to);
    // Covers the new round after a wrap: with length 1, time 0.9 and a step of 0.3, the two calls
    // cover 0.9 to 1.2, then 0 to 0.2.
    clip.pass(-1, wrappedTo);
}

const Animation::Entry& Animation::find(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &NamedClip::name);
    if (found == clips_.end())
        throw std::logic_error("no clip named \"" + std::string(name) + '"');
    return *found;
}

void Animation::start(Entry entry) {
    playing_ = std::move(entry);
    time_ = 0;
    playing_->clip.show(0);
}

} // namespace brinkfall
