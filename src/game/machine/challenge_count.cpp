#include "game/machine/challenge_count.h"

#include "game/hud/canvas_controller.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {

void countForChallenge(int ChallengeCounters::*counter) {
    if (levelIndex() >= challengeUnlockLevel)
        addSaturating(_Challenge.*counter, 1);
    canvas().PaintChallengePanel();
}

void countBoosterUse(float delay) {
    jobs().after(delay, [] { countForChallenge(&ChallengeCounters::todayUsedBoost); });
}

} // namespace brinkfall
