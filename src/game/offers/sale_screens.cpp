/*
 * Opens, prices, sells and closes the full-screen offers. showOffer pauses the machine and raises
 * b_EstaViendoAds, and closeOffer undoes both, so the two must stay paired. A purchase runs from
 * acceptOffer through ComprarItem to creditOffer, which pays from termsOf and not from the screen,
 * and so still works once the player has left. A welcome offer may open before its product is
 * known; pollPrice then repaints it when the product arrives. The Offer value indexes terms,
 * products and screens alike, so their orders must agree.
 */
#include "game/offers/sale_screens.h"

#include "art/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/offers/table_prizes.h"
#include "game/shop/products.h"
#include "game/shop/purchase_manager.h"
#include "game/state/bank.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "platform/platform.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr std::string_view pricePollTag = "WELCOME_RPT";
constexpr float pricePollSeconds = 0.03f;
constexpr float backButtonHiddenX = -150;
constexpr float backButtonSlideSeconds = 0.5f;

struct OfferTerms {
    std::string_view analyticsName;
    Gain gain;
    int counters;
    int tips;
};

// The rows follow the order of Offer. They are built anew on each call, so a change in the tuning
// shows in the next paint or payment.
OfferTerms termsOf(Offer offer) {
    const InterstitialTuning& sales = _Interestialoffer;
    const OfferTerms terms[] = {
        {"interstitial sales screen offer", Gain::CountersAndTips, sales.interestialOffer1a, sales.interestialOffer1b},
        {"interstitial sales screen offer 2", Gain::Tips, 0, sales.interestialOffer2a},
        {"welcome offer 1 sales screen offer", Gain::Counters, _Welcomeoffer.welcomeOffer1a, 0},
        {"welcome offer 2 sales screen offer", Gain::Counters, _Welcomeoffer.welcomeOffer2a, 0},
    };
    return terms[indexOf(offer)];
}

std::string_view productOf(Offer offer) {
    return products::offers[size_t(offer)];
}

bool isWelcome(Offer offer) {
    return offer == Offer::Welcome1 || offer == Offer::Welcome2;
}

/// `moment` is "before" or "after".
void reportSelection(Offer offer, std::string_view moment) {
    const std::string text =
        fmt::format("when the {} is selected ({} purchase actually made) ", termsOf(offer).analyticsName, moment);
    _Firebaseevento.EventoSelectPack(text);
}

void slideIn(Button& back) {
    back.offset.x = backButtonHiddenX;
    back.active = true;
    tweens().to(back.offset.x, 0, backButtonSlideSeconds, {.ease = Ease::OutSine});
}

} // namespace

void CanvasOffers::buildOffers() {
    for (const Offer offer : {Offer::Sale1, Offer::Sale2, Offer::Welcome1, Offer::Welcome2}) {
        const OfferScreen& screen = screens_[size_t(offer)] = buildOfferScreen(offer);
        TarvoMono::SetButtonEvent(*screen.back, [this, offer] { closeOffer(offer); });
        TarvoMono::SetButtonEvent(*screen.accept, [this, offer] { acceptOffer(offer); });
    }
    InterstialSales1 = screenOf(Offer::Sale1).root;
    InterstialSales2 = screenOf(Offer::Sale2).root;
    WelcomeOffer1 = screenOf(Offer::Welcome1).root;
    WelcomeOffer2 = screenOf(Offer::Welcome2).root;
}

void CanvasOffers::showOffer(Offer offer) {
    const OfferScreen& screen = screenOf(offer);
    machine().PauseGame();
    Estatica.b_EstaViendoAds = true;
    screen.back->active = false;
    // The button was switched off above and comes back only when this job runs, sliding in from
    // the left edge.
    jobs().after(0, [offer, &back = *screen.back] {
        slideIn(back);
        if (offer == Offer::Welcome2)
            _Firebaseevento.Evento("Flow_22");
    });
    screen.root->active = true;
    paintOffer(offer);
}

void CanvasOffers::paintOffer(Offer offer) {
    const OfferScreen& screen = screenOf(offer);
    screen.price->text = products::shownPrice(productOf(offer));
    if (screen.counters)
        screen.counters->text = withThousands(termsOf(offer).counters);
    if (screen.tips)
        screen.tips->text = withThousands(termsOf(offer).tips);
    // The sheet's amounts are copied from the labels, so these have to be filled first. Sale2 has
    // no counters label, so its list is Tips, then Walls and the Rare Charm.
    std::vector<SheetGood> goods;
    for (const Label* amount : {screen.counters, screen.tips})
        if (amount)
            goods.push_back({amount == screen.counters ? art::icons::counter : art::icons::tip, amount->text});
    goods.insert(goods.end(), screen.boosters.begin(), screen.boosters.end());
    showOnSandboxSheet(productOf(offer), screen.art, std::move(goods));
}

void CanvasOffers::OpenWelcomeOffer1() {
    if (!platform().device->isOnline())
        return;
    _Firebaseevento.Evento("Flow_23");
    openWelcome(Offer::Welcome1, "Welcome 1", "W1");
}

void CanvasOffers::OpenWelcomeOffer2() {
    _Firebaseevento.Evento("Flow_21");
    if (platform().device->isOnline())
        openWelcome(Offer::Welcome2, "Welcome 2", "W2");
}

void CanvasOffers::openWelcome(Offer offer, std::string_view name, std::string_view id) {
    showOffer(offer);
    _Firebaseevento.EventoWelcomeOffer(name, id);
    // The job repeats without end, so pollPrice has to kill it both on success and on timeout.
    if (!Estatica.GetProductByID(productOf(offer)))
        jobs().repeat(
            pricePollSeconds, pricePollSeconds, Jobs::forever, [this, offer] { pollPrice(offer); }, pricePollTag);
}

void CanvasOffers::pollPrice(Offer offer) {
    float& waited = Estatica.timeOutPricesWelcomeOffer_timer;
    if (Estatica.GetProductByID(productOf(offer))) {
        paintOffer(offer);
        jobs().kill(pricePollTag);
    } else if (waited < float(Estatica.timeOutPricesWelcomeOffer)) {
        // The wait is counted in polls, not read from a clock: from 0, a limit of 3 would last
        // about 100 polls of 0.03 seconds.
        waited += pricePollSeconds;
    } else {
        // Giving up resets the shared timer, or the next wait would begin at its limit.
        waited = 0;
        jobs().kill(pricePollTag);
    }
}

void CanvasOffers::acceptOffer(Offer offer) {
    // The purchase callback takes this by copy, so it can still run after acceptOffer has
    // returned.
    const auto announce = [this, offer] {
        const OfferTerms terms = termsOf(offer);
        _Sound.PlayOneShot(Sound::Click);
        canvas().callBackStore(terms.gain, terms.counters, terms.tips, [this, offer] { closeOffer(offer); });
    };
    if (isWelcome(offer))
        reportSelection(offer, "before");
    canvas().showPurchasePanel(PurchaseNews::Connecting, [this, offer] { closeOffer(offer); });
    _Sound.PlayOneShot(Sound::Click);
    purchases().ComprarItem(productOf(offer), [this, offer, announce](const Purchase& purchase) {
        // Delivery comes before the Complete panel, so that payment doesn't wait for the player to
        // dismiss it.
        purchases().deliver(purchase, [this, offer] { creditOffer(offer); });
        canvas().showPurchasePanel(PurchaseNews::Complete, announce);
    });
}

// Sale1 pays Counters, Tips and a charm; Sale2 pays Tips, Walls and a charm; a welcome offer pays
// Counters alone. What addGoods puts on the screen must match.
void CanvasOffers::creditOffer(Offer offer) {
    const OfferTerms terms = termsOf(offer);
    addSaturating(Estatica.ofertasCompradasTotal, 1);
    // A sale is reported only now, under the words that analytics have always known it by.
    reportSelection(offer, isWelcome(offer) ? "after" : "before");
    if (offer == Offer::Sale2)
        grantTablePrize(TablePrize::Walls);
    machine().AddCounters(terms.counters);
    machine().AddTips(terms.tips);
    if (!isWelcome(offer))
        grantTablePrize(TablePrize::RareCharm);
}

// The first call for a showing does the work and later ones return, so the machine is resumed, and
// a welcome offer's start-of-session flow run, once however many callbacks end here.
void CanvasOffers::closeOffer(Offer offer) {
    // An order may come through after the player has left the offer.
    if (!std::exchange(screenOf(offer).root->active, false))
        return;
    // Only an order for this very offer is given up; one for another product stays awaited.
    if (purchases().awaited() == productOf(offer))
        purchases().abandon();
    Estatica.b_EstaViendoAds = false;
    machine().ResumeGame();
    if (isWelcome(offer))
        machine().FlujoInicioJuego();
}

} // namespace brinkfall
