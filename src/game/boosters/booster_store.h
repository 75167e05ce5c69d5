#pragma once

#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

#include <memory>
#include <optional>

namespace brinkfall {

class BoosterStoreView;

/// The store that sells a booster for use at once.
struct CanvasBoosterStore {
    void buildBoosterStore();

    /// Pauses the machine and shows the store, unless a side game or a lesson holds the screen. Paint it next.
    void OpenBoostStore();
    /// Only shows it.
    void OpenBoostStoreEspecial();
    /// With a `highlight` it goes on to present that booster, which ends in one free use.
    void PaintBoostStore(std::optional<BoosterKind> highlight = {});
    /// Resumes the machine.
    void CloseBoostStore();

    /// Charges Tips and sets the booster off. A player who is short is sent to the shop, and pays on the way back.
    void BuyBoost(BoosterKind kind);
    /// Closes the store, and after `delay` sets the booster off for free.
    void BuyBoostEspecial(BoosterKind kind, float delay);
    /// Points at a booster's button and makes it do that, once.
    void offerFreeUse(BoosterKind kind, float delay);

    BoosterStoreView& boostStoreView() { return *view_; }

    Widget* boostStore = nullptr;

private:
    void present(BoosterKind kind);
    void topUpFor(BoosterKind kind);

    std::shared_ptr<BoosterStoreView> view_;
};

} // namespace brinkfall
