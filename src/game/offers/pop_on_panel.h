#pragma once

#include "game/kit/tarvo_mono.h"
#include "game/offers/pop_on_offer.h"

#include <memory>

namespace brinkfall {

struct PopOnView;

/// Chooses what a pop-on offer shows, slides it in and counts it down.
class CanvasPoponController : public TarvoMono, Pinned {
public:
    CanvasPoponController();
    ~CanvasPoponController();

    /// Draws one of the code's prizes, and paints it.
    PopOnPrize PaintPopon(PopOnOfferCode code);
    /// Opens the panel, which closes by itself when its time is up.
    void PlayPoponOffer();
    /// Keeps the panel open, with the time that it shows now.
    void stopCountdown();
    void ClosePopon();

    /// The action runs at most once.
    void SetEventButtonPoponOffer(Action action);
    void SetInteractableButton(bool on);
    Button& watchButton() const;

private:
    void countDown();
    void showTime();

    std::unique_ptr<PopOnView> view_;
    int secondsLeft_ = 0;
};

} // namespace brinkfall
