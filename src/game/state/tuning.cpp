/*
 * Derives the waits between offers from the stored video and purchase counts.
 */
#include "game/state/tuning.h"

#include "game/state/bank.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"

namespace brinkfall {

void PopOnTuning::recomputeDelays() {
    int extra = 0;
    if (storedCount(keys::videosThisSession) > _POP_ON_RV_NUMBER_VIEW)
        extra = _POP_ON_RV_VIEWED_PLAYERS_TIME;
    if (storedCount(keys::shopPurchases) > 0)
        addSaturating(extra, _POP_ON_SPENDER_PLAYERS_TIME);

    // Starting from the base values keeps repeated calls from adding up. By default, 6 videos and
    // one purchase give 11 + 20 and 60 + 20.
    _POP_ON_SHOW_REAL_TOLERANCE = _POP_ON_SHOW_TOLERANCE;
    addSaturating(_POP_ON_SHOW_REAL_TOLERANCE, extra);
    _POP_ON_REAL_DELAY = _POP_ON_DELAY + float(extra);
}

} // namespace brinkfall
