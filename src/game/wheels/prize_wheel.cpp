/*
 * Drives a prize wheel from pointer input to a landed prize, leaving the draw and what follows it
 * to the derived wheel. A visit is reset, an intro plays, a swipe across the wheel starts the
 * spin, and a later press stops it. A handful of flags guards these stages, so that input in the
 * wrong stage is ignored. The derived wheel must choose a row while drawing, because the landing
 * reads the row, clip name and time stored by select. Prizes in counters or Tips wait as owed
 * records until they are collected.
 */
#include "game/wheels/prize_wheel.h"

#include "engine/core/log.h"
#include "engine/scene/hit_box.h"
#include "game/audio/sound_player.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/state/owed.h"
#include "game/state/services.h"
#include "game/wheels/wheel_model.h"
#include "game/wheels/wheel_panel_view.h"

namespace brinkfall {
namespace {

constexpr float toleranciaSwipe = 0.5f; // the shortest swipe, in world units
constexpr float introSeconds = 0.4f;
constexpr float stopAllowedAfter = 2.3f;

} // namespace

// The camera's address is taken from the model before the model is moved, so camera must be
// declared ahead of model_. The spin count and the open flag are shared with the caller and must
// outlive the wheel.
PrizeWheel::PrizeWheel(std::unique_ptr<WheelModel> model, WheelPanel& panel, const WheelRows& rows, int& spinsLeft,
                       const bool& openFlag)
    : camera(&model->camera), panel_(panel), model_(std::move(model)), rows_(rows), spinsLeft_(spinsLeft),
      openFlag_(openFlag) {
    logDebug("-APP- se inicio spinner");
    PintarRuleta();
    // The hit box claims the pointer only when a press would count: while the stop button is lit,
    // or before the swipe of a visit that still has a spin.
    model_->spinnerHit->takesPointer = [this] {
        return b_canPlay && (model_->lineaSegmentadaBoton->active || (takesSwipe() && !spinnerSwipeado));
    };
    stage().eachFrame([this](float) { readPointer(); });
}

PrizeWheel::~PrizeWheel() = default;

void PrizeWheel::PintarRuleta() {
    // The rows and the label widgets must each number at least paintedLabels.
    for (int i = 0; i < model_->paintedLabels; ++i)
        model_->textosSpinner[size_t(i)]->text = withThousands(rows_[size_t(i)].experiencia);
}

void PrizeWheel::beginVisit() {
    PintarRuleta();
    b_canPlay = false;
    fichasRenovadas = 0;
    model_->lineaSegmentadaBoton->active = false;
    model_->clearWinner();
}

void PrizeWheel::grantExtraSpin() {
    ++fichasRenovadas;
    // The spin is added before the intro restarts, so the wheel already takes a swipe when the
    // prompt appears.
    ++spinsLeft_;
    PlayInicio();
    _Sound.PlayOneShot(Sound::WallsToast);
    panel_.extraSpin.animation.play();
}

void PrizeWheel::PlayInicio() {
    // Input stays off during the intro, and the swipe and press flags are cleared so that nothing
    // carries over from the last spin.
    b_canPlay = false;
    spinnerSwipeado = false;
    b_HitCristal = false;
    model_->playIntro();
    jobs().after(introSeconds, [this] {
        b_canPlay = true;
        b_puedePararSpinner = false;
        panel_.showSwipePrompt();
    });
}

bool PrizeWheel::takesSwipe() const {
    return spinsLeft_ > 0 && openFlag_;
}

void PrizeWheel::readPointer() {
    const Pointer& pointer = stage().pointer;
    if (!b_canPlay)
        return;
    if (pointer.pressed) {
        b_HitCristal = false;
        if (takesSwipe() && !pointer.overUi)
            press(pointer.position);
    } else if (pointer.released && !b_puedePararSpinner) {
        release(pointer.position);
    }
}

void PrizeWheel::press(Vec2 point) {
    logDebug("Player");
    // The hit box alone is not enough: the point must also lie on the wheel for a swipe to begin
    // there.
    if (const auto hit = model_->spinnerHit->cast(camera->ray(point)); hit && model_->isOnWheel(*hit)) {
        b_HitCristal = true;
        hitPoint = *hit;
    }
    if (b_puedePararSpinner)
        ApretarSpinner();
}

void PrizeWheel::release(Vec2 point) {
    const auto hit = model_->spinnerHit->cast(camera->ray(point));
    // The distance is measured in the scene and not on the screen. A drag of 0.4 units is ignored
    // and one of 0.6 starts the wheel, but only once per intro.
    if (!hit || !b_HitCristal || spinnerSwipeado || glm::distance(*hit, hitPoint) < toleranciaSwipe)
        return;
    spinnerSwipeado = true;
    b_HitCristal = false;
    logDebug("Player 1");
    _Sound.PlayOneShot(Sound::WheelSwipe);
    SpinnerLoop();
}

void PrizeWheel::SpinnerLoop() {
    onSwipe();
    panel_.dismissSwipePrompt();
    b_puedePararSpinner = false;
    _Sound.PlayOneShot(Sound::WheelStart);
    model_->spinUp();

    // Stopping is allowed 2.3 seconds into the spin, and the lit button and the flag change
    // together because a stop needs both.
    const auto allowStop = [this] {
        panel_.canvasTapToStop.active = true;
        model_->lineaSegmentadaBoton->active = true;
        b_puedePararSpinner = true;
    };
    jobs().timeline({
        {WheelModel::spinUpSeconds, [] { machine().soundSystem.playLooped(clipOf(Sound::WheelLoop)); }},
        {stopAllowedAfter, allowStop},
    });
}

void PrizeWheel::ApretarSpinner() {
    // The lit button is put out by the first press, so a second one cannot draw another prize or
    // use another spin.
    if (!std::exchange(model_->lineaSegmentadaBoton->active, false))
        return;
    machine().soundSystem.stop();
    panel_.canvasTapToStop.active = false;
    model_->botonSpin->animation.play();
    // The draw must come before land, which uses the row, clip name and time it selects.
    drawPrize();
    model_->land(selectedEvent.id, animationName, animationTime);
    _Sound.PlayOneShot(Sound::Click);
    _Sound.PlayOneShot(wheelLanding(selectedEvent.id));
    --spinsLeft_;
    onStop();
}

void PrizeWheel::select(const WheelRow& row) {
    selectedEvent = row;
    animationName = row.nombreAnimacion;
    animationTime = row.animationTime;
}

void PrizeWheel::owePrize(const WheelRow& row, std::vector<int>* held) {
    // Counters and Tips are recorded as owed and their id is kept for takeBankedPrize. Other
    // prizes go straight to winTablePrize.
    if (row.prize == WheelPrize::Counters || row.prize == WheelPrize::Tips)
        bankedOwed_ = _Owed.owe({.kind = row.prize == WheelPrize::Counters ? OwedKind::Counters : OwedKind::Tips,
                                 .amount = row.experiencia});
    else
        winTablePrize(row, held);
}

int PrizeWheel::takeBankedPrize() {
    const Owed* record = _Owed.find(bankedOwed_);
    // The amount is read before the record is paid, and a record that cannot be found counts as 0.
    const int amount = record ? record->amount : 0;
    _Owed.pay(std::exchange(bankedOwed_, 0));
    return amount;
}

} // namespace brinkfall
