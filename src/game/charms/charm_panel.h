#pragma once

#include "game/kit/widgets_fwd.h"

#include <vector>

namespace brinkfall {

/// What the charm panel is opened to present.
enum class CharmPresentation { Unlock, FamilyComplete };

/// The panel that shows the collection and buys charms back.
struct CanvasCharms {
    void buildCharmPanel();
    void PaintCharmPanel(const std::vector<int>& coveredIds = {});
    void OpenCharmStore();
    void OpenCharmPanelEspecial(const std::vector<int>& ids, CharmPresentation mode);

    Widget* charmStore = nullptr;
    ScrollView* scrollbarCharms = nullptr;
};

} // namespace brinkfall
