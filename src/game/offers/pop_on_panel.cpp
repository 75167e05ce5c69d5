/*
 * Draws a prize for an offer code, paints it on the card and runs the card's timed life.
 * PaintPopon comes first, because it stops the countdown of the offer before and refills the ring;
 * PlayPoponOffer then slides the card in and starts the clock. Expiry goes out through
 * _CanvasPopon.ClosePopOnOffer, while ClosePopon plays the way out. Timed steps run as tagged
 * jobs, so that a later step can cancel an earlier one.
 */
#include "game/offers/pop_on_panel.h"

#include "game/audio/sound_player.h"
#include "game/offers/pop_on_view.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr std::string_view autoCloseTag = "OfferOutInvoke";
constexpr std::string_view countdownTag = "CronometroPopOnOffer";
constexpr std::string_view buttonTag = "PopOnButton";

constexpr float buttonDelay = 0.06f;
constexpr float timeBarDelay = 1.1f;
constexpr float buttonLinger = 1.6f;
/// Of a hundred draws between two prizes, this many give the first.
constexpr int firstPrizeOdds = 51;

struct Offer {
    std::string_view title;
    PopOnPrize prize;
};

PopOnPrize oneOf(PopOnPrize first, PopOnPrize second) {
    return rng().range(0, 100) < firstPrizeOdds ? first : second;
}

Offer drawOffer(PopOnOfferCode code) {
    using Code = PopOnOfferCode;
    using enum PopOnPrize;
    switch (code) {
    case Code::AfterCascadeWalls:
    case Code::AfterCascadeBouncer: return {"WALL OR BOUNCER", oneOf(Bouncer, Wall)};
    case Code::OutOfCounters: return {"GIANT OR LONG PUSHER", oneOf(LongPusher, GiantCounter)};
    case Code::AfterWalls: return {"CASCADE", Cascade};
    case Code::Random: return {"1 RANDOM CHARM", RandomCharm};
    case Code::OnePinLeft: return {"PIN LIGHTER", PinLighter};
    case Code::ProSpinner: return {"PRO SPINNER", ProSpinner};
    case Code::Hammer: break;
    }
    return {"HAMMER", Hammer};
}

} // namespace

CanvasPoponController::CanvasPoponController() : view_(std::make_unique<PopOnView>(buildPopOnView())) {
    _CanvasPopon.csc = this;
    // Taking an offer resumes the machine, so one that a side game or a level-up has overtaken must be out of reach.
    view_->animator.onFrame = [this](float) {
        view_->dock.active = !Estatica.b_OtherGameSpecialCounterActived && !Estatica.b_OtherGameActionActived &&
                             !Estatica.b_pauseDeLevelUp && !Estatica.pause_physics;
    };
}

CanvasPoponController::~CanvasPoponController() = default;

PopOnPrize CanvasPoponController::PaintPopon(PopOnOfferCode code) {
    const Offer offer = drawOffer(code);
    // The title must be set before showPrize, which reads its ending to decide whether the tag
    // under the prize is needed.
    view_->PopOnPanel.text = fmt::format("WATCH POP ON OFFER : {}", offer.title);
    view_->showPrize(offer.prize, _Popon._POPONOFFER_COUNTERS_ADD);
    stopCountdown();
    view_->barraTiempo.fillAmount = 1;
    return offer.prize;
}

void CanvasPoponController::PlayPoponOffer() {
    view_->offerPanel.active = true;
    watchButton().active = false;
    _Sound.PlayOneShot(Sound::Swoosh);
    view_->animator.animation.play(PopOnView::offerIn);
    // ClosePopon uses the same tag, so an offer that opens within 1.6 seconds of another's close
    // also cancels the pending job that would hide its button.
    jobs().restart(buttonTag, buttonDelay, [this] {
        watchButton().active = true;
        view_->prize.animation.play(PopOnView::prizeAppears);
        view_->prize.animation.queue(PopOnView::prizeStands);
    });

    secondsLeft_ = std::max(_Popon._CLOSE_POPON_OFFER_TIME_SECONDS, 0);
    showTime();
    jobs().restart(autoCloseTag, float(secondsLeft_), [] { _CanvasPopon.ClosePopOnOffer(); });
    jobs().repeat(
        1, 1, Jobs::forever, [this] { countDown(); }, countdownTag);
    // secondsLeft_ is read when the job runs: of 10 seconds one tick has gone after 1.1, so the
    // ring drains over the 9 that remain and empties about when the card closes.
    const auto drainTimeBar = [this] { tweens().to(view_->barraTiempo.fillAmount, 0.f, float(secondsLeft_)); };
    jobs().after(timeBarDelay, drainTimeBar, countdownTag);
}

void CanvasPoponController::countDown() {
    // From 3 seconds the ticks show 00:02, 00:01 and 00:00; a fourth would end the repeating job
    // instead of going below zero.
    if (secondsLeft_ == 0)
        return jobs().kill(countdownTag);
    --secondsLeft_;
    showTime();
}

void CanvasPoponController::showTime() {
    view_->cronometroPopOnOffer.text = fmt::format("{:02}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60);
}

void CanvasPoponController::stopCountdown() {
    jobs().kill(countdownTag);
    jobs().kill(autoCloseTag);
    // The tween writes straight into the ring's fill, so left running it would drain the ring that
    // PaintPopon refills next.
    tweens().kill(&view_->barraTiempo.fillAmount);
}

void CanvasPoponController::ClosePopon() {
    // The action goes first, so that a tap during the way out can't take an offer that is closing.
    RemoveButtonEvent(watchButton());
    jobs().kill(autoCloseTag);
    view_->animator.animation.play(PopOnView::offerOut);
    jobs().restart(buttonTag, buttonLinger, [this] { watchButton().active = false; });
}

void CanvasPoponController::SetEventButtonPoponOffer(Action action) {
    SetButtonEventOnce(watchButton(), std::move(action));
}

void CanvasPoponController::SetInteractableButton(bool on) {
    SetInteractable(watchButton(), on);
}

Button& CanvasPoponController::watchButton() const {
    return view_->OkPopOnButton;
}

} // namespace brinkfall
