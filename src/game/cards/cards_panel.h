#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

namespace brinkfall {

/// The card album's widgets.
class CanvasCardsController : public TarvoMono, Pinned {
public:
    CanvasCardsController();

    Widget* cardsPanel = nullptr;
};

/// The card album.
struct CardsPanel {
    void OpenCardsPanel();
    void CloseCardsPanel();

    CanvasCardsController* csc = nullptr;
};
inline CardsPanel _CanvasCards;

} // namespace brinkfall
