// TEMPORARY: charms are only counted, and every power stays at rank 0.
#include "engine/ui/scroll_view.h"
#include "game/charms/charm_panel.h"
#include "game/charms/charm_ranks.h"
#include "game/charms/charms.h"
#include "game/kit/placeholder.h"
#include "game/state/estatica.h"

namespace brinkfall {

// Gives family 2 at whatever level the player is.
std::vector<Charm> CharmCollection::GetUnlockedCharms() const {
    return {{2, 2, 1, "OFFLINE"}};
}
// Echoes the id without a lookup, so the record says nothing about whether the family exists.
Charm CharmCollection::GetCharmByID(int id) const {
    return {id, 0, 1, ""};
}
void CharmCollection::SumarColorACharm(int id, CharmColor color) {
    // Relies on entry i holding family i + 1, so the id must run from 1 to the number of families;
    // `at` throws otherwise.
    ++actualCharmsLevel.at(id - 1).color[indexOf(color)];
}
void CharmCollection::CheckCharmLevelWithCharm(const CoinScript&) {}
int CharmCollection::GetCharmGOIndex(int id) {
    return id - 1;
}
Picture CharmCollection::GetCharmSprite(int, CharmColor) {
    return {};
}
Picture CharmProgress::GetRankIcon(int) const {
    return {};
}

// Ignores its arguments and sets fixed powers. The call is needed even though nothing ranks up:
// until then the refill limit is 0 and the extra wall and bouncer times are 10.
void MachineCharms::CheckCharmLevelUp(CharmLevel, bool, std::optional<MysteryCharm>) {
    _Charm.actualRenerationLimit = 40;
    _Charm.regenerationOnTime = 30;
    _Charm.regenerationOffTime = 10;
    _Charm.extraWallTime = _Charm.extraBouncerTime = 0;
}

// Sets both pointers although the panel has no rows, with a scroll view of zero length.
void CanvasCharms::buildCharmPanel() {
    charmStore = placeholderPanel();
    scrollbarCharms = &charmStore->add<ScrollView>(Place::fill(), Axis::Vertical, 0.f);
}
void CanvasCharms::PaintCharmPanel(const std::vector<int>&) {}
void CanvasCharms::OpenCharmStore() {}
void CanvasCharms::OpenCharmPanelEspecial(const std::vector<int>&, CharmPresentation) {}

} // namespace brinkfall
