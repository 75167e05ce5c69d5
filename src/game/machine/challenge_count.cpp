/*
 * Raises `taskDone` for a boost once per call, after `delay` has passed.
 */
#include "game/machine/challenge_count.h"

#include "game/state/announcements.h"
#include "game/state/services.h"

namespace brinkfall {

void countBoosterUse(float delay) {
    jobs().after(delay, [] { _Announce.taskDone.raise(TaskKind::Boost); });
}

} // namespace brinkfall
