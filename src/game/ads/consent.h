#pragma once

#include "game/ads/ad_loader.h"

namespace brinkfall {

/// The consent step of the start.
class GDPR : Pinned {
public:
    GDPR();
    /// Applies the stored settings.
    void iniSettings();
    /// Asks for consent where it is required. `done` runs once, whatever the outcome.
    void iniciar(Action done);
};

/// The tracking step of the start.
class IDFA : Pinned {
public:
    IDFA();
    void Iniciar(const std::function<void(bool allowed)>& answer);

    HyperBidManager _hyperBidManager;
};

} // namespace brinkfall
