// TEMPORARY: there are no ads, and consent is never asked for.
#include "game/ads/ad_policy.h"
#include "game/ads/consent.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"

namespace brinkfall {

AdScript::AdScript() {
    // The assignment runs from right to left: `Estatica` takes the pointer first, then the
    // machine, so both lead to this object.
    machine().adSystem = Estatica._adScript = this;
}
bool AdScript::rewardedVideoIsReady() const {
    return false;
}
void AdScript::MuestraVideoReward(std::function<void(bool)> answer) {
    // Answers before it returns, so the caller's callback runs inside this call.
    answer(false);
}
void AdScript::MuteaMusic(bool) {}
void AdScript::NoTouchScreenInterstitialAdSystem() {}
void AdScript::PopOnOfferSystem120Seconds() {}

void HyperBidManager::init() {}
void HyperBidManager::precargaBanner() {}
void HyperBidManager::escondeBanner() {}

GDPR::GDPR() {
    machine()._GDPR = this;
}
void GDPR::iniSettings() {
    canvas().SetSettingPanel();
}
void GDPR::iniciar(Action done) {
    // Continues at once, inside this call.
    done();
}
IDFA::IDFA() {
    machine()._IDFA = this;
}
void IDFA::Iniciar(const std::function<void(bool)>& answer) {
    // An empty `answer` would throw std::bad_function_call here.
    answer(true);
}

} // namespace brinkfall
