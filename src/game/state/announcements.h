#pragma once

#include "game/state/kinds.h"

#include <functional>
#include <utility>
#include <vector>

namespace brinkfall {

/// Something that happens in play, told by whoever sees it to whoever listens, so that neither needs the other's
/// folder. Listeners are heard at once, in the order in which they began to listen.
template <class... Args>
class Announcement {
public:
    void listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void raise(Args... args) const {
        for (const auto& listener : listeners_)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

/// The announcements of play. They are cleared with the modules, whose listeners then listen again.
struct PlayAnnouncements {
    /// Something that a daily task counts was done: a Counter tipped, a charm or hammer collected, a booster used, a
    /// side game played, a level reached.
    Announcement<TaskKind> taskDone;
};
inline PlayAnnouncements _Announce;

} // namespace brinkfall
