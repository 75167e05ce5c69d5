#pragma once

#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

#include <vector>

namespace brinkfall {

class CharmRow;

/// What the charm panel is opened to present.
enum class CharmPresentation { Unlock, FamilyComplete };

/// The panel that shows the collection and buys charms back.
struct CanvasCharms {
    void buildCharmPanel();

    /// Pauses the machine and opens the panel, unless something else holds the screen.
    void OpenCharmStore();
    void CloseCharmStore();
    /// The families in `coveredIds` look locked, whatever the player's level.
    void PaintCharmPanel(const std::vector<int>& coveredIds = {});
    /// Sells one charm, if the player holds it.
    void VenderCharm(int id, CharmColor color);

    /// Opens the panel to present the first of the families. The caller has paused the machine.
    void OpenCharmPanelEspecial(const std::vector<int>& ids, CharmPresentation mode);
    /// Presents a family's unlock, and then that of the second of `ids`. It ends with the machine running.
    void AnimarNivelCharmUnlock(int id, const std::vector<int>& ids);
    /// Presents a family's new rank, and leaves the panel open.
    void AnimarNivelCharmFamiliaCompleta(int id);
    /// The pop-up that announces a full set and leads to its presentation.
    void ActivarPanelFamilyCompleteCharms(int id);

    Widget* charmStore = nullptr;
    ScrollView* scrollPanelCharms = nullptr;
    std::vector<CharmRow*> contentCharmPanel; ///< In the order of `_Charm.ordenCharmsPanel`.
    Button* flechaAtrasPanelCharm = nullptr;  ///< The back arrow.
    Widget* tapadorCharmBarra = nullptr;      ///< Covers the top bar for as long as a presentation runs.

    Widget* panelFamilyCompleteCharm = nullptr;
    Button* panelFamilyCompleteBoton = nullptr;
    Label* panelFamilyCompleteTexto = nullptr;
    std::array<Image*, charmColorCount> panelFamilyCompleteCuadros{}; ///< The set's four charms.

private:
    void buildFamilyCompletePopUp();
};

} // namespace brinkfall
