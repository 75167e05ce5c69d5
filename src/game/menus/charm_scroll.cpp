#include "game/menus/charm_scroll.h"

#include "engine/ui/scroll_view.h"
#include "game/hud/canvas_controller.h"

namespace brinkfall {
namespace {

/// By charm id, from 1. These follow the order and the height of the panel's rows.
constexpr std::array<float, charmFamilyCount> scrollValues{
    0.7740442f, 1, 0.8908405f, 0.6606407f, 0.5459172f, 0.432377f, 0.2066067f, 0, 0.3213891f, 0.09044351f, 0, 0, 0, 0};

} // namespace

void CharmScroll::SetPanelScroll(int charmId) const {
    canvas().scrollbarCharms->setProgress(1 - GetScrollbarValueCharmPanel(charmId));
}

float CharmScroll::GetScrollbarValueCharmPanel(int charmId) {
    return charmId >= 1 && charmId <= charmFamilyCount ? scrollValues[size_t(charmId - 1)] : 1;
}

} // namespace brinkfall
