/*
 * Runs Jobs at 60 frames a second and records marks in the order in which the jobs run. The
 * fixture's actions write to its own list, so what ran, how often and in which frame can be read
 * from it after each run.
 */
#include "engine/core/jobs.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using testing::ElementsAre;

struct JobsTest : testing::Test {
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            jobs.advance(1.f / 60);
    }
    Action note(int mark) {
        return [this, mark] { ran.push_back(mark); };
    }

    Jobs jobs;
    std::vector<int> ran;
};

TEST_F(JobsTest, JobsDueInOneFrameRunInOrderOfTimeThenOfStart) {
    // A frame lasts about 0.0167 seconds, so nothing is due after one and all three are after two.
    // The two at 0.02 keep the order in which they were given.
    jobs.timeline({{0.03f, note(3)}, {0.02f, note(1)}, {0.02f, note(2)}});
    run(1);
    EXPECT_THAT(ran, ElementsAre());
    run(1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(JobsTest, ARunningJobMayKillItsOwnTagAndStartAnotherUnderIt) {
    // The restart kills the repeating job while it runs, and also the second job under the tag,
    // due in that same frame. The new job waits for a later frame, although its delay is 0.
    jobs.repeat(
        0, 0, Jobs::forever, [this] { jobs.restart("tag", 0, note(1)); }, "tag");
    jobs.after(0, note(2), "tag");
    run(1);
    EXPECT_THAT(ran, ElementsAre());
    run(5);
    EXPECT_THAT(ran, ElementsAre(1));
    EXPECT_FALSE(jobs.isPending("tag"));
}

TEST_F(JobsTest, APausedJobKeepsItsTimeLeft) {
    jobs.after(1, note(1), "tag");
    // 40 of the 60 frames pass before the pause and leave 20. The 600 paused frames do not count,
    // so 19 more are too few and the next one is enough.
    run(40);
    jobs.pause("tag");
    run(600);
    jobs.resume("tag");
    run(19);
    EXPECT_THAT(ran, ElementsAre());
    run(1);
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(JobsTest, ARepeatingJobDoesNotDrift) {
    jobs.repeat(0, 1, Jobs::forever, note(1));
    // One run at once and one for each of 3600 seconds make 3601. The extra half second keeps the
    // last one clear of the end.
    run(60 * 3600 + 30);
    EXPECT_EQ(ran.size(), 3601);
}

} // namespace
} // namespace brinkfall
