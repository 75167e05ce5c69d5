#include "game/menus/charm_scroll.h"

#include "engine/ui/scroll_view.h"
#include "game/charms/charm_table.h"
#include "game/hud/canvas_controller.h"

namespace brinkfall {

void CharmScroll::SetPanelScroll(int charmId) const {
    canvas().scrollPanelCharms->setProgress(1 - GetScrollbarValueCharmPanel(charmId));
}

// The rows are equally tall, so even steps bring each wholly into view on a screen of any height.
float CharmScroll::GetScrollbarValueCharmPanel(int charmId) {
    const int row = std::max(CharmTable::rowOf(charmId), 0);
    return 1 - float(row) / float(CharmTable::ordenCharmsPanel.size() - 1);
}

} // namespace brinkfall
