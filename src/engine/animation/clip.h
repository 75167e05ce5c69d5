#pragma once

#include "engine/animation/easing.h"
#include "engine/core/action.h"

#include <type_traits>
#include <vector>

namespace brinkfall {

/// A value at a time, and the curve by which it is reached from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

/// A motion of fixed length, made of tracks that write into the objects they were given.
///
///     Clip(0.4f).track(panel.scale, {{0, 0.6f}, {0.4f, 1, Ease::OutBack}}).track(shade.alpha, {{0, 0}, {0.2f, 1}})
class Clip {
public:
    explicit Clip(float length) : length_(length) {}

    Clip& looping();

    /// Keys are in order of time. Before the first and after the last the value holds.
    template <class T>
    Clip& track(T& value, std::vector<Key<std::type_identity_t<T>>> keys) {
        return drive([&value, keys = std::move(keys)](float time) { value = sample(keys, time); });
    }

    /// A track that is worked out from the time within the clip, in seconds.
    Clip& drive(std::function<void(float time)> apply);
    /// Runs `action` each time that play passes `time`.
    Clip& at(float time, Action action);

    float length() const { return length_; }
    bool loops() const { return loops_; }
    void show(float time) const;
    /// Runs the actions later than `from`, up to and including `to`.
    void pass(float from, float to) const;

private:
    template <class T>
    static T sample(const std::vector<Key<T>>& keys, float time) {
        if (time <= keys.front().time)
            return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key<T>& from = keys[i - 1];
            const Key<T>& to = keys[i];
            if (time < to.time)
                return blend(from.value, to.value, ease(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys.back().value;
    }

    struct Event {
        float time;
        Action action;
    };

    float length_;
    bool loops_ = false;
    std::vector<std::function<void(float)>> tracks_;
    std::vector<Event> events_;
};

} // namespace brinkfall
