#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// Loads and shows the platform's ads.
class HyperBidManager : Pinned {
public:
    /// Starts the ads, if consent allows.
    void init();
    /// Loads the banner as soon as the ads have started.
    void precargaBanner();
    /// Hides the banner.
    void escondeBanner();
};

} // namespace brinkfall
