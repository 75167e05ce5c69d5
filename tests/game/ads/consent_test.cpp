/*
 * Follows the consent dialog through accepting, declining and a failing service, checking whether
 * ads start, what is stored and what is reported. The fixture requires consent through the
 * settings file, which is written before boot, while faults are set after it on the running
 * platform.
 */
#include "game/ads/consent.h"
#include "game/machine/machine_script.h"
#include "game/state/stored_keys.h"
#include "platform/desktop/local_consent.h"
#include "support/ad_journey.h"

namespace brinkfall {
namespace {

class ConsentStep : public AdJourney {
protected:
    ConsentStep() { folder.write("settings.json", R"({"consentRequired": true})"); }

    // The cast to a reference throws if the platform runs another consent service, so a wrong
    // setup cannot pass unnoticed.
    static LocalConsent::Faults& consentFaults() { return dynamic_cast<LocalConsent&>(*platform().consent).faults; }

    bool adsStart() {
        waitUntilFree();
        // Gives the ads time to come up, so that false does not merely mean that the look was too
        // early.
        wait(2);
        return adPolicy()._hyperBidManager.hyperBydReady;
    }
};

TEST_F(ConsentStep, IsSilentWhereNoneIsRequired) {
    folder.write("settings.json", "{}");
    boot();
    EXPECT_TRUE(adsStart());
    EXPECT_EQ(reported("AcceptGDPR"), 1);
    EXPECT_FALSE(Estatica.GDPR_USE);
}

TEST_F(ConsentStep, TheAnswerIsKeptAndDecidesWhetherAdsStart) {
    boot();
    waitUntil([this] { return canClick("consentDecline"); });
    wait(2);
    EXPECT_FALSE(state().started);
    click("consentDecline");
    EXPECT_FALSE(adsStart());
    EXPECT_EQ(reported("AdmobStartInitSDK"), 0);
    EXPECT_TRUE(Estatica.GDPR_USE);

    machine()._GDPR->mostrarDialog();
    click("consentAccept");
    // The restart proves that the answer was stored: ads start in the next run without another
    // click.
    quit();
    boot();
    EXPECT_TRUE(adsStart());
    EXPECT_TRUE(adPolicy().EstaListoVideoReward());

    machine()._GDPR->mostrarDialog();
    click("consentDecline");
    // Declining withdraws ads that were already loaded, with no wait in between.
    EXPECT_FALSE(adPolicy().EstaListoVideoReward() || adPolicy().EstaListoInterestitial());
}

TEST_F(ConsentStep, AFailingServiceStartsTheGameWithoutAds) {
    boot();
    consentFaults().updateFails = true;
    EXPECT_FALSE(adsStart());
    EXPECT_FALSE(Estatica.GDPR_USE);
    EXPECT_EQ(reported("GDPR"), 0);
    quit();

    boot();
    consentFaults().formFails = true;
    EXPECT_FALSE(adsStart());
    // The default of -1 tells a stored refusal, 0, from a value that was never written.
    EXPECT_EQ(prefs().getInt(keys::personalizedAds, -1), 0);
    EXPECT_EQ(reported("RejectGDPR"), 1);
    machine()._GDPR->mostrarDialog();
    EXPECT_EQ(reported("ShowGDPR"), 1);
}

} // namespace
} // namespace brinkfall
