#pragma once

#include "game/kit/tarvo_mono.h"

namespace brinkfall {

struct CanvasChallengeController : TarvoMono {
    Widget* barraRelleno = nullptr; ///< The bar...
    Image* lineaRelleno = nullptr;  ///< ...and its fill.
};

/// The bar of today's progress on the daily challenge's row in the challenge menu.
struct ChallengeEntry {
    void SetRellenoBarra(float amount) const; ///< Fills it, from 0 to 1.
    void EnableBarra(bool show) const;

    CanvasChallengeController* csc = nullptr;
};
inline ChallengeEntry _CanvasChallenge;

} // namespace brinkfall
