#pragma once

#include "game/ads/ad_loader.h"

namespace brinkfall {

/// The consent step of the start, and the way back to its form.
class GDPR : Pinned {
public:
    GDPR();
    /// Sets up the settings panel, which holds the consent button.
    void iniSettings();
    /// Asks for consent where it is required. `done` runs once, whatever the outcome.
    void iniciar(Action done);
    /// Shows the settings' consent button where one is required.
    void ConfigButtonPrivacy();
    /// Opens the form again.
    void mostrarDialog();

private:
    void formEnded(bool failed);
    void finish(bool offerPrivacyOptions);

    Action callBackGDRPCLose;
};

/// The tracking step of the start. This platform has nothing to ask.
class IDFA : Pinned {
public:
    /// The ad policy must be built first.
    IDFA();
    void Iniciar(const std::function<void(bool allowed)>& answer);

    HyperBidManager& _hyperBidManager;
    bool autorizado = false; ///< Tracking is allowed.
};

} // namespace brinkfall
