#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

namespace brinkfall {

enum class ShopSection { Top, Boosters, Tips, Counters };

/// The shop's widgets.
class CanvasShopController : public TarvoMono, Pinned {
public:
    CanvasShopController();

    Widget* shopPanel = nullptr;
};

struct ShopPanel {
    void EnablePanel(bool show);
    void Scroll(ShopSection section);
    /// What the back button runs, once, instead of returning to the machine.
    void SetCallbackVuelta(Action back);

    CanvasShopController* csc = nullptr;
};
inline ShopPanel _CanvasShop;

} // namespace brinkfall
