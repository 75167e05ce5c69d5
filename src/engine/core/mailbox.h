#pragma once

#include "engine/core/action.h"

#include <mutex>
#include <vector>

namespace brinkfall {

/// The only way from another thread into the game: what is posted here runs on the main thread at the next frame.
class Mailbox {
public:
    void post(Action action) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(action));
    }

    /// Runs what was posted before this call, in order.
    void deliver() {
        for (const Action& action : takeWaiting())
            action();
    }

    /// Forgets what was posted.
    void clear() { takeWaiting(); }

private:
    std::vector<Action> takeWaiting() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(waiting_, {});
    }

    std::mutex mutex_;
    std::vector<Action> waiting_;
};

} // namespace brinkfall
