#pragma once

#include "game/startup/promo_link.h"

namespace brinkfall {

/// Walks the player through the day's openers, one at a time, and then starts the machine.
struct MachineSessionFlow {
    /// Runs the next stage. Whatever a stage opens calls this again when it closes.
    void FlujoInicioJuego();
    /// True for a returning player, despite its name.
    bool IsPrimeraVezCargadoJuego() const;
    /// Links grant nothing yet, so the check of a start only lets the flow go on.
    void CheckDynamicLink(bool firstCheck);
    /// Opens the welcome offer that the player qualifies for, if any.
    void CallSpecialOffer();
    /// Pays the prizes that the wheels held back during the flow.
    void PremiosSpinnerInicio();
    /// Reads a link into `promolinks`.
    void OnDynamicLinkTest(std::string_view link);

    std::vector<PromoLink> promolinks;

private:
    // Each tells whether it has taken the flow over.
    bool linkStage();
    bool offlineStage();
    bool dailySpinnerStage();
    bool proSpinnerStage();
    bool welcomeOfferStage();
    bool updateNoticeStage();
    /// Marks a stage that is for returning players, and tells whether it is to run now.
    bool returnsTo(bool& visited) const;

    // The stages that were visited.
    bool b_RevisarCheckDynamicLink = false;
    bool b_RevisoOfflineRegenarion = false;
    bool b_RevisoDailySpinner = false;
    bool b_RevisoProSpinner = false;
    bool b_RevisoWelcomeOffer = false;
    bool b_RevisoMensajeUpdate = false;
};

} // namespace brinkfall
