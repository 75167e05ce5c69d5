#pragma once

#include "game/cards/cards.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The badges' icons. Each panel puts its own here when it is built.
struct CanvasNotificacionController {
    // On the main menu.
    Widget* iconoBotonColeccion = nullptr;
    Widget* iconoBotonChallenge = nullptr;
    Widget* iconoBotonGames = nullptr;
    // On the sub-menus.
    Widget* iconoSubmenuTrofeos = nullptr;
    Widget* iconoSubmenuJuegoGarra = nullptr;
    Widget* iconoSubmenuPiggybank = nullptr;
    Widget* iconoSubmenuCartas = nullptr;
    Widget* iconoSubmenuCharms = nullptr;
    /// On the card collection's tabs.
    std::array<Widget*, cardCategoryCount> iconosPanelCartasCategorias{};
};

/// What is new. A piggy bank and a card category come with their index.
enum class Badge { Trofeos, Garra, Charms, Piggybank, CategoriaCarta, Cartas };

/// The marks on the menus that say there is something new.
struct Badges {
    // Both save and repaint.
    void AddNotificacion(Badge badge, int index = 0);
    void CleanNotificacion(Badge badge, int index = 0);
    void PintarNotificaciones();
    void Save() const;
    void Load();

    CanvasNotificacionController icons;

    // Events that the player has not seen yet.
    int notificacionesTrofeos = 0;
    int notificacionesGarra = 0;
    int notificacionesCharms = 0;
    // 1 or 0, worked out at each repaint.
    int notificacionesPiggybank = 0;
    int notificacionesCartas = 0;
    /// 1 for a card category that was unlocked and not yet opened.
    std::array<int, cardCategoryCount> notificacionesCategoria{};
    /// For each piggy bank: 0 cannot be opened, 1 can and is new, 2 can and was seen.
    std::array<int, piggyKindCount> notificacionesPiggybankArray{};
    int lastEventCharmIndex = -1; ///< The id of the charm last collected or unlocked.
};
inline Badges _CanvasNotificacion;

/// What lights and clears the badges.
struct GameEvents {
    /// Repaints every badge.
    void LoadEvents() const;

    void CharmCollectedEvent(int charmId) const;
    void CharmUnlockEvent(int charmId) const;
    void CharmPanelOpened() const;
    void PiggybankDisponible(PiggyKind kind) const; ///< The hammers suffice for it.
    void PiggybankPanelOpened() const;
    void TrofeosDisponibles() const; ///< A trophy is ready.
    void TrofeosPanelOpened() const;
    void CartasGanadas() const; ///< Cards were won.
    void CardCategoriaUnlock(int category) const;
    void AbrirCategoriaPanel(int category) const; ///< Its tab was opened.
};
inline constexpr GameEvents _Events;

} // namespace brinkfall
