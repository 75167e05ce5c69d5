#pragma once

#include "engine/core/action.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brinkfall {

/// Delayed and repeating actions on the game's clock. Delays are in seconds.
///
/// A job never runs inside the call that starts it, not even with no delay. Jobs that fall due in the same frame run in
/// the order of their times, then in the order they were started. A running job may start or kill any job, itself too.
class Jobs {
public:
    static constexpr int forever = -1;

    /// One moment of a timeline, in seconds from its start.
    struct Cue {
        float time;
        Action action;
    };

    void after(float delay, Action action, std::string_view tag = {});
    /// Kills the jobs with this tag, then starts a new one under it.
    void restart(std::string_view tag, float delay, Action action);
    /// Runs `count` times or `forever`, at most once a frame.
    void repeat(float firstDelay, float interval, int count, Action action, std::string_view tag = {});
    void timeline(std::initializer_list<Cue> cues, std::string_view tag = {});

    void kill(std::string_view tag);
    void killAll();
    /// Paused jobs keep the time that they have left.
    void pause(std::string_view tag);
    void resume(std::string_view tag);
    bool isPending(std::string_view tag) const;

    void advance(float seconds);

private:
    struct Job {
        Action action;
        std::string tag;
        double timeLeft;
        float interval;
        int runsLeft;
        bool paused = false;
    };

    std::vector<std::unique_ptr<Job>> jobs_;
};

} // namespace brinkfall
