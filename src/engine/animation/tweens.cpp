/*
 * Runs timed changes from a single list that advance() steps through each frame. Ending a tween
 * only marks it as over, and advance() removes it after its loop, so actions may kill or start
 * tweens while the list is being walked.
 */
#include "engine/animation/tweens.h"

#include <algorithm>

namespace brinkfall {

void Tweens::run(const void* target, float duration, std::function<void(float)> apply, TweenOptions options) {
    // Each tween has its own allocation, so references to it hold when an action adds another and
    // the list grows.
    tweens_.push_back(std::make_unique<Tween>(Tween{target, duration, std::move(apply), std::move(options)}));
}

bool Tweens::isRunning(const void* target) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) { return !tween->over && tween->target == target; });
}

void Tweens::kill(const void* target) {
    for (const auto& tween : tweens_)
        if (tween->target == target)
            tween->over = true;
}

// This loop and the one in advance() count first: actions may start tweens, and those wait for the next frame.
void Tweens::complete(const void* target) {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (Tween& tween = *tweens_[i]; !tween.over && tween.target == target)
            show(tween, 1);
}

void Tweens::killAll() {
    for (const auto& tween : tweens_)
        tween->over = true;
}

void Tweens::advance(float seconds) {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        tween.elapsed += seconds;
        const float time = tween.elapsed - tween.options.delay;
        // The small margin keeps rounding from costing an extra frame, and a duration of 0 goes
        // straight to 1 without a division.
        if (!tween.over && time >= 0)
            show(tween, time + 1e-4f >= tween.duration ? 1 : time / tween.duration);
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

void Tweens::show(Tween& tween, float progress) {
    runOnce(tween.options.onStart);
    tween.apply(ease(tween.options.ease, progress));
    if (progress == 1) {
        // Set before the action runs, so that the action finds this tween no longer running and
        // cannot complete it again.
        tween.over = true;
        runOnce(tween.options.onComplete);
    }
}

} // namespace brinkfall
