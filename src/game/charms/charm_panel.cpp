/*
 * Opens, paints and closes the charm panel, and sells from it. Painting takes ranks, locks and
 * counts from _Charm, so an action changes the collection first and repaints afterwards. The same
 * panel also serves as the stage for presentations: OpenCharmPanelEspecial() shows it with the
 * presented families locked and hands over to the animations.
 */
#include "game/charms/charm_panel.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/charms/charm_row.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/machine/machine_script.h"
#include "game/menus/badges.h"
#include "game/menus/charm_scroll.h"
#include "game/tutorial/tutorial.h"

#include <algorithm>

namespace brinkfall {
namespace {

/// Whether the row's family is not among those chosen.
bool CharmsNoElegidos(const std::vector<int>& chosenIds, const CharmRow& row) {
    return std::ranges::find(chosenIds, row.familyId) == chosenIds.end();
}

// `keptCovered` makes a family look locked even if it is already unlocked, so that a presentation
// can still open it.
void paintRow(CharmRow& row, bool keptCovered) {
    const CharmLevel held = _Charm.GetCharmLevelByID(row.familyId);
    const bool locked = keptCovered || !_Charm.EstaDesbloqueadoCharm(_Charm.GetCharmByID(row.familyId));
    row.showRank(held.level);
    row.showLock(locked);
    for (int color = 0; color < charmColorCount; ++color)
        row.cells[color]->show(held.color[color], locked);
}

void reportSale(const Charm& family, CharmColor color) {
    _Firebaseevento.EventoSellCharm(family.name, indexOf(color), family.ctv);
}

} // namespace

void CanvasCharms::OpenCharmStore() {
    // Another game's special counter, blocked clicks or the tutorial's charm cover each keep the
    // panel shut.
    if (Estatica.b_OtherGameSpecialCounterActived || !Estatica.b_CanClick || Estatica._tutorial->charms_tapador->active)
        return;
    // CloseCharmStore() resumes the machine, so a way out that bypasses it has to do so itself.
    machine().PauseGame();
    charmStore->active = true;
    _CanvasCharm.SetPanelScroll(_CanvasNotificacion.lastEventCharmIndex);
    _Events.CharmPanelOpened();
    scrollPanelCharms->enabled = true;
    PaintCharmPanel();
}

void CanvasCharms::CloseCharmStore() {
    Estatica.b_OtherGameActionActived = false;
    machine().ResumeGame();
    // The menu that leads here took the toasts off the screen.
    canvas().HabilitarPoolAnimation();
    charmStore->active = false;
}

void CanvasCharms::PaintCharmPanel(const std::vector<int>& coveredIds) {
    _Firebaseevento.Evento(events::screenView, "Charm");
    // The helper answers the opposite question, hence the negation. With no ids given, no row is
    // forced to look locked.
    for (CharmRow* row : contentCharmPanel)
        paintRow(*row, !CharmsNoElegidos(coveredIds, *row));
}

// takeCharm() comes last in the condition, so no charm is taken while the bar is covered. When it
// fails, nothing is paid or repainted.
void CanvasCharms::VenderCharm(int id, CharmColor color) {
    logDebug("Charm ID: {} color: {}{}", id, indexOf(color),
             _Charm.GetCharmLevelByID(id).setCompleto ? "True" : "False");
    // A sale in a presentation's first moments would undo the rank that it is about to show.
    if (tapadorCharmBarra->active || !_Charm.takeCharm(id, color))
        return;
    const Charm family = _Charm.GetCharmByID(id);
    reportSale(family, color);
    machine().AddCounters(family.ctv);
    // A sale can lower the rank. The `true` has the rank and its power worked out again without a
    // toast or a show.
    machine().CheckCharmLevelUp(_Charm.GetCharmLevelByID(id), true);
    // In the commit of the tap: the screen shows the sale at once, and may stay open for long.
    machine().SaveGame();
    // The new count is painted before the clip starts on the same cell.
    PaintCharmPanel();
    contentCharmPanel.at(_Charm.rowOf(id))->cells[indexOf(color)]->animation.play(charm_clips::cellSold);
}

// `ids` must hold at least one family, or at(0) throws. All of them are painted locked, so the
// second does not give itself away while the first is presented.
void CanvasCharms::OpenCharmPanelEspecial(const std::vector<int>& ids, CharmPresentation mode) {
    logDebug("ABRO CHARM ESPECIAL STORE PANEL");
    charmStore->active = true;
    _Events.CharmPanelOpened();
    PaintCharmPanel(ids);
    if (mode == CharmPresentation::Unlock)
        AnimarNivelCharmUnlock(ids.at(0), ids);
    else
        AnimarNivelCharmFamiliaCompleta(ids.at(0));
}

void CanvasCharms::ActivarPanelFamilyCompleteCharms(int id) {
    panelFamilyCompleteCharm->active = true;
    panelFamilyCompleteTexto->text = _Charm.TextosPanelFamiliaCharm(id);
    for (int color = 0; color < charmColorCount; ++color)
        panelFamilyCompleteCuadros[color]->picture = _Charm.GetCharmSprite(id, CharmColor(color));
    // The show counts as seen once the player presses the button. The id is captured by value
    // because the press comes long after this call has returned.
    TarvoMono::SetButtonEventOnce(*panelFamilyCompleteBoton, [this, id] {
        panelFamilyCompleteCharm->active = false;
        machine().setShown(id);
        OpenCharmPanelEspecial({id}, CharmPresentation::FamilyComplete);
    });
}

} // namespace brinkfall
