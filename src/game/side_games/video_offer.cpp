/*
 * Builds the dialog once in the constructor and reuses it for each `open`. An offer ends through
 * `accept`, `decline` or the ring running out, which counts as declining. These paths meet in
 * `close`, which hides the panel and runs one of the two stored actions. `stopFill` comes first on
 * each path, so a choice can't be made twice.
 */
#include "game/side_games/video_offer.h"

#include "art/side_games.h"
#include "game/ads/ad_policy.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr float offerSeconds = 5;

} // namespace

VideoOffer::VideoOffer(VideoOfferOptions options) : location_(std::move(options.location)) {
    const Dialog dialog =
        addDialog(layer(Layer::Dialogs), {.title = std::move(options.title), .size = {860, 1090}, .hue = Hue::Blue});
    panel = &dialog.root;

    Widget& dial = dialog.content.add(Place::top(0, 250, 420, 420));
    addRays(dial, Place::fill(-130));
    dial.add<Image>(Place::fill(), art::side_games::countdown_track);
    circuloFill = &dial.add<Image>(Place::fill(), art::side_games::countdown_fill);
    circuloFill->fillDirection = FillDirection::Clockwise;
    Image& prize = dial.add<Image>(Place::centre(0, -8, 240, 240), options.prize);
    playOnShow(prize, sway(prize));
    amount = &dial.add<Label>(Place::bottom(0, -50, 300, 130), "+1", type::prize);

    dialog.content.add<Label>(Place::top(0, 545, 740, 130), std::move(options.message), type::message);
    accept_ = &addVideoButton(dialog.content, Place::bottom(0, -215, 560, 140), std::move(options.acceptName), "Watch")
                   .button;
    decline_ = &addTextButton(dialog.content, Place::bottom(0, -66, 420, 112), std::move(options.declineName),
                              "No thanks", Hue::Purple)
                    .button;
}

// Readiness is asked before the limits, so a missing video is requested even when the limits are
// used up. Both limits must have room: 1 of 2 watched here still gives false if the shared count
// for the day is full.
bool VideoOffer::isDue(int watched, int limit) {
    if (!Estatica._adScript->EstaListoVideoReward()) {
        Estatica._adScript->_hyperBidManager.retryVideoNow();
        return false;
    }
    return watched < limit && Estatica.videosVistosSpinnerHoy < Estatica.videoVistoSpinnerLimite;
}

void VideoOffer::open(Action earned, Action refused) {
    earned_ = std::move(earned);
    refused_ = std::move(refused);
    panel->active = true;
    // Clears what an earlier `open` may have left, before the ring is refilled and the handlers
    // are set again.
    stopFill();
    circuloFill->fillAmount = 1;
    tweens().to(circuloFill->fillAmount, 0, offerSeconds, {.ease = Ease::Linear, .onComplete = [this] { finFill(); }});
    TarvoMono::SetButtonEvent(*accept_, [this] { accept(); });
    TarvoMono::SetButtonEvent(*decline_, [this] { decline(); });
}

void VideoOffer::accept() {
    // The panel stays active until `close`, so a ring left running would decline the offer in the
    // middle of the video.
    stopFill();
    _Sound.PlayOneShot(Sound::Click);
    Estatica.locationAD = location_;
    _Firebaseevento.Evento(events::showRewardedAd, location_);
    Estatica._adScript->MuestraVideoReward([this](bool earned) {
        canvas().cortinaBugaAds->animation.play();
        Estatica._adScript->returnFromAd();
        close(earned);
    });
}

void VideoOffer::decline() {
    stopFill();
    _Sound.PlayOneShot(Sound::Click);
    close(false);
}

void VideoOffer::finFill() {
    // `panel` is public, and an offer that was hidden in another way must not run `refused_`.
    if (panel->active)
        decline();
}

void VideoOffer::stopFill() {
    // The tween is found by the address it animates, the same one that `open` passed to `to`.
    tweens().kill(&circuloFill->fillAmount);
    // The choice is made, however long the video takes to appear.
    TarvoMono::RemoveButtonEvent(*accept_);
    TarvoMono::RemoveButtonEvent(*decline_);
}

void VideoOffer::close(bool earned) {
    // Hidden first, and the losing action is dropped before the other runs. Dropping it afterwards
    // would wipe a new action if the one that runs calls `open` again.
    panel->active = false;
    (earned ? refused_ : earned_) = nullptr;
    runOnce(earned ? earned_ : refused_);
}

} // namespace brinkfall
