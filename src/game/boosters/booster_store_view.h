#pragma once

#include "game/boosters/booster_shelf.h"

namespace brinkfall {

/// The booster store's widgets.
class BoosterStoreView : Pinned {
public:
    BoosterStoreView();

    void showPrice(BoosterKind kind, int tips);
    void showFree(BoosterKind kind);
    /// Fades the page and all cards but one into the dark.
    void darkenAround(BoosterKind kind);
    /// The card that unlocks all boosters, or the note that they are.
    void showUnlockAll(bool shown);

    BoosterShelf shelf;
    Button& flechaAtrasPanelBoost; ///< The back arrow.

private:
    std::array<Label*, boosterKindCount + 1> captions_{};
    Widget* allUnlocked_ = nullptr;
};

} // namespace brinkfall
