#pragma once

#include "game/cards/cards.h"

namespace brinkfall {

/// The marks on the menus that say there is something new.
struct Badges {
    void Save() const;
    void Load();

    // Events that the player has not seen yet.
    int notificacionesTrofeos = 0;
    int notificacionesGarra = 0;
    int notificacionesCharms = 0;
    /// 1 for a card category that was unlocked and not yet opened.
    std::array<int, cardCategoryCount> notificacionesCategoria{};
    /// For each piggy bank: 0 cannot be opened, 1 can and is new, 2 can and was seen.
    std::array<int, piggyKindCount> notificacionesPiggybankArray{};
    int lastEventCharmIndex = -1; ///< The id of the charm last collected or unlocked.
};
inline Badges _CanvasNotificacion;

/// What lights a badge.
struct GameEvents {
    /// Repaints every badge.
    void LoadEvents() const;
    void CartasGanadas() const; ///< Cards were won.
    void CharmCollectedEvent(int charmId) const;
    void TrofeosDisponibles() const; ///< A trophy is ready.
};
inline constexpr GameEvents _Events;

} // namespace brinkfall
