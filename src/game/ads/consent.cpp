/*
 * Runs the consent step at the start: update the consent state, show the form if required, store
 * the result, then let the start go on. Both the failed update and the ended form lead to
 * `finish`, which sets the settings' button and releases the waiting callback. The tracking step
 * beside it answers yes at once.
 */
#include "game/ads/consent.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ads/ad_policy.h"
#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "game/state/stored_keys.h"
#include "platform/platform.h"

namespace brinkfall {

GDPR::GDPR() {
    machine()._GDPR = this;
}

void GDPR::iniSettings() {
    canvas().SetSettingPanel();
}

void GDPR::iniciar(Action done) {
    callBackGDRPCLose = std::move(done);
    // Stored before the update is asked for, so the 1 stands if the update fails; `formEnded`
    // overwrites it otherwise.
    prefs().setInt(keys::personalizedAds, 1);
    platform().consent->update([this](const auto& error) {
        if (error) {
            logWarning("{}", *error);
            return finish(false);
        }
        platform().consent->showFormIfRequired([this](const auto& formError) { formEnded(formError.has_value()); });
    });
}

void GDPR::formEnded(bool failed) {
    prefs().setInt(keys::personalizedAds, !failed);
    _Firebaseevento.Evento(failed ? events::rejectGdpr : events::acceptGdpr);
    finish(platform().consent->privacyOptionsRequired());
}

void GDPR::finish(bool offerPrivacyOptions) {
    // The flag must be set before `ConfigButtonPrivacy`, which reads it, and the callback comes
    // last so that the start goes on with the button already right.
    Estatica.GDPR_USE = offerPrivacyOptions;
    ConfigButtonPrivacy();
    runOnce(callBackGDRPCLose);
}

void GDPR::ConfigButtonPrivacy() {
    canvas().consentDialog->active = Estatica.GDPR_USE;
}

void GDPR::mostrarDialog() {
    platform().consent->showPrivacyOptions([](const auto& error) {
        if (error)
            logWarning("{}", *error);
    });
    _Firebaseevento.Evento(events::showGdpr);
}

IDFA::IDFA() : _hyperBidManager(adPolicy()._hyperBidManager) {
    machine()._IDFA = this;
}

void IDFA::Iniciar(const std::function<void(bool)>& answer) {
    autorizado = true;
    answer(autorizado);
}

} // namespace brinkfall
