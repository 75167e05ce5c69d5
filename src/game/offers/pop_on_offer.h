#pragma once

#include "game/state/kinds.h"

#include <optional>

namespace brinkfall {

class CanvasPoponController;

/// What a pop-on offer gives. The numbers are the ids of `Estatica.offersPopOn`.
enum class PopOnPrize { Wall, Bouncer, GiantCounter, LongPusher, Cascade, RandomCharm, PinLighter, ProSpinner, Hammer };

/// The booster whose effect a prize is, if it is one.
std::optional<BoosterKind> boosterOf(PopOnPrize prize);

/// The offers of a prize for a video that slide in over the machine.
struct PopOnOffers {
    /// Queues an offer. One `fromTimer` starts the timer again when it is shown. An unknown code is dropped.
    void PopOnOfferPool(PopOnOfferCode code, bool fromTimer = false) { SetPoponOffer(code, fromTimer); }
    void SetPoponOffer(PopOnOfferCode code, bool fromTimer);
    /// Whether a video is ready and nothing else holds the screen. With no video, it asks for one.
    bool PuedeMostrarPopon() const;
    void ClosePopOnOffer();

    CanvasPoponController* csc = nullptr;
};
inline PopOnOffers _CanvasPopon;

} // namespace brinkfall
