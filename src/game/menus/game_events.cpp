/*
 * Translates what happens in the game into calls on _CanvasNotificacion, which holds all the
 * state. Events that report something new add a mark and panels that are opened clear theirs;
 * either way the badges are saved and repainted, whereas LoadEvents only repaints.
 */
#include "game/menus/badges.h"

namespace brinkfall {

void GameEvents::LoadEvents() const {
    _CanvasNotificacion.PintarNotificaciones();
}

void GameEvents::CharmCollectedEvent(int charmId) const {
    _CanvasNotificacion.AddNotificacion(Badge::Charms);
    _CanvasNotificacion.lastEventCharmIndex = charmId;
}

void GameEvents::CharmUnlockEvent(int charmId) const {
    // An unlocked charm feeds the same count and the same last id as a collected one.
    CharmCollectedEvent(charmId);
}

void GameEvents::CharmPanelOpened() const {
    _CanvasNotificacion.CleanNotificacion(Badge::Charms);
}

void GameEvents::PiggybankDisponible(PiggyKind kind) const {
    _CanvasNotificacion.AddNotificacion(Badge::Piggybank, indexOf(kind));
}

void GameEvents::PiggybankPanelOpened() const {
    _CanvasNotificacion.CleanNotificacion(Badge::Piggybank);
}

void GameEvents::TrofeosDisponibles() const {
    _CanvasNotificacion.AddNotificacion(Badge::Trofeos);
}

void GameEvents::TrofeosPanelOpened() const {
    _CanvasNotificacion.CleanNotificacion(Badge::Trofeos);
}

void GameEvents::CartasGanadas() const {
    // Adds to no count. The repaint it causes asks the cards for unseen ones, so they must be
    // flagged before this call.
    _CanvasNotificacion.AddNotificacion(Badge::Cartas);
}

void GameEvents::CardCategoriaUnlock(int category) const {
    _CanvasNotificacion.AddNotificacion(Badge::CategoriaCarta, category);
}

void GameEvents::AbrirCategoriaPanel(int category) const {
    _CanvasNotificacion.CleanNotificacion(Badge::CategoriaCarta, category);
}

} // namespace brinkfall
