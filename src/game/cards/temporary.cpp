// TEMPORARY: no cards are won.
#include "game/cards/cards.h"
#include "game/cards/cards_panel.h"
#include "game/kit/placeholder.h"

namespace brinkfall {

// No card becomes owed or queued here, whatever the event.
void CardCollection::GanarCartas(CardEvent, int) {}
bool CardCollection::hasUnseenCard() const {
    return false;
}
void CardCollection::Save() const {}
void CardCollection::Load() {}

// Only the panel is set; the tiles, pages and reveal stay null, so nothing may reach for them
// through csc.
CanvasCardsController::CanvasCardsController() : cardsPanel(placeholderPanel()) {
    _CanvasCards.csc = this;
}
void CardsPanel::OpenCardsPanel() {}
void CardsPanel::CloseCardsPanel() {}
bool CardCollection::hasUnseenCard(int) const {
    return false;
}

} // namespace brinkfall
