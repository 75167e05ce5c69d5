#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

/// The offers of a prize for a video that slide in over the machine.
struct PopOnOffers {
    /// Queues an offer.
    void PopOnOfferPool(PopOnOfferCode code, bool fromTimer = false);
    /// Whether a video is ready and nothing else holds the screen.
    bool PuedeMostrarPopon() const;
};
inline PopOnOffers _CanvasPopon;

} // namespace brinkfall
