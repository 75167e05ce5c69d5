#pragma once

#include "engine/animation/easing.h"
#include "engine/core/action.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace brinkfall {

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    Action onStart;
    Action onComplete;
};

/// Moves values over time. A tween starts from what its value holds when its delay is over. Several may run on one
/// value: all complete, and the latest has the last word each frame. The value must outlive its tweens.
///
///     tweens.to(banner.position.x, 0.f, 0.6f, {.ease = Ease::OutSine, .onComplete = slideOut});
class Tweens {
public:
    template <class T>
    void to(T& value, std::type_identity_t<T> end, float duration, TweenOptions options = {}) {
        run(
            &value, duration,
            [&value, end, start = value, begun = false](float amount) mutable {
                if (!std::exchange(begun, true))
                    start = value;
                value = amount == 1 ? end : blend(start, end, amount);
            },
            std::move(options));
    }

    /// Calls `apply` each frame with the eased progress. `target` only names the tween.
    void run(const void* target, float duration, std::function<void(float)> apply, TweenOptions options = {});

    /// These take the address of the value.
    bool isRunning(const void* target) const;
    void kill(const void* target);
    /// Jumps to the end and runs the completion actions.
    void complete(const void* target);
    void killAll();

    void advance(float seconds);

private:
    struct Tween {
        const void* target;
        float duration;
        std::function<void(float)> apply;
        TweenOptions options;
        float elapsed = 0;
        bool over = false;
    };

    static void show(Tween& tween, float progress);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace brinkfall
