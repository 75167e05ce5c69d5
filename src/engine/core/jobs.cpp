/*
 * Keeps a list of timed actions and runs those that have come due when advance is called. The
 * other starting methods end in repeat, which adds to jobs_. Killing only sets runsLeft to 0, and
 * advance erases such jobs after its loop, so the pointers it collected stay good while actions
 * start or kill jobs.
 */
#include "engine/core/jobs.h"

#include <algorithm>

namespace brinkfall {
namespace {

// Sixty float frames add up to a hair under a second; without slack such a job would be a frame late.
constexpr double slack = 1e-5;

} // namespace

void Jobs::after(float delay, Action action, std::string_view tag) {
    repeat(delay, 0, 1, std::move(action), tag);
}

void Jobs::restart(std::string_view tag, float delay, Action action) {
    kill(tag);
    after(delay, std::move(action), tag);
}

// An empty action starts nothing, and negative times count as 0.
void Jobs::repeat(float firstDelay, float interval, int count, Action action, std::string_view tag) {
    if (action)
        jobs_.push_back(std::make_unique<Job>(
            Job{std::move(action), std::string(tag), std::max(0.f, firstDelay), std::max(0.f, interval), count}));
}

void Jobs::timeline(std::initializer_list<Cue> cues, std::string_view tag) {
    for (const Cue& cue : cues)
        after(cue.time, cue.action, tag);
}

void Jobs::kill(std::string_view tag) {
    for (const auto& job : jobs_)
        if (job->tag == tag)
            job->runsLeft = 0;
}

void Jobs::killAll() {
    for (const auto& job : jobs_)
        job->runsLeft = 0;
}

void Jobs::pause(std::string_view tag) {
    for (const auto& job : jobs_)
        if (job->tag == tag)
            job->paused = true;
}

void Jobs::resume(std::string_view tag) {
    for (const auto& job : jobs_)
        if (job->tag == tag)
            job->paused = false;
}

bool Jobs::isPending(std::string_view tag) const {
    return std::ranges::any_of(jobs_, [&](const auto& job) { return job->runsLeft != 0 && job->tag == tag; });
}

void Jobs::advance(float seconds) {
    std::vector<Job*> due;
    for (const auto& job : jobs_) {
        if (job->paused)
            continue;
        job->timeLeft -= seconds;
        if (job->timeLeft <= slack)
            due.push_back(job.get());
    }
    std::ranges::stable_sort(due, {}, &Job::timeLeft);

    for (Job* job : due) {
        if (job->runsLeft == 0 || job->paused)
            continue;
        // Counted before the action runs: a job that killed itself in there would otherwise go
        // from 0 to -1, which is forever.
        if (job->runsLeft != forever)
            --job->runsLeft;
        // Lateness carries over: with an interval of 0.5, a job that is 0.02 late waits 0.48 next.
        job->timeLeft = std::max(0.0, job->timeLeft + job->interval);
        job->action();
    }
    std::erase_if(jobs_, [](const auto& job) { return job->runsLeft == 0; });
}

} // namespace brinkfall
