#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

inline constexpr int cardCategoryCount = 10;

/// The card collection's rules.
struct CardCollection {
    /// Awards the cards for so many prizes of one kind of event.
    void GanarCartas(CardEvent event, int prizes);
    /// Whether a card was won that the player has not looked at.
    bool hasUnseenCard() const;
    bool hasUnseenCard(int category) const;
    void Save() const;
    void Load();

    int _CARD_STANDARD = 80; ///< The standard cards' share of a draw, in percent...
    int _CARD_RARE = 20;     ///< ...and the rare ones'.
    // Cards for one prize.
    int _CARD_EVENT_LEVELUP = 1;
    int _CARD_EVENT_TROFEO = 1;
    int _CARD_EVENT_PIGGY = 1;
    int _UNLOCK_CARD_SYSTEM = 3; ///< The level index from which cards are won.
    // Prizes gathered by an open panel, awarded when it closes.
    int sumaEventosPiggybank = 0;
    int sumaEventosAchievements = 0;
};
inline CardCollection _Cartas;

} // namespace brinkfall
