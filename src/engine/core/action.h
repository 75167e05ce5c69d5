#pragma once

#include <functional>
#include <utility>

namespace brinkfall {

using Action = std::function<void()>;

/// Empties `action` and then runs what it held, if anything, so that it can be set again from inside the call.
inline void runOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr))
        taken();
}

/// Base of things that others hold references to, and that therefore stay where they were built.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    ~Pinned() = default;
};

} // namespace brinkfall
