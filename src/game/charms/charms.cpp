/*
 * Keeps the count of each family's charms by colour and derives rank and power from it. The steps
 * are separate: adding or taking a charm changes a count alone, CorregirNivelMenorDelCharm brings
 * the stored rank up to date, and CharmHabilidad writes the power's value. A caller that changes a
 * count must run the later steps itself, or rank and power stay as they were.
 */
#include "game/charms/charms.h"

#include "engine/ui/image.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/piece_pictures.h"
#include "game/machine/machine_script.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int setsOfUnknownFamily = 99999999;

} // namespace

bool CharmCollection::EstaDesbloqueadoCharm(const Charm& charm) {
    return levelIndex() >= charm.unlockedLevel;
}

std::vector<Charm> CharmCollection::GetUnlockedCharms() {
    std::vector<Charm> unlocked;
    std::ranges::copy_if(charmsTable, std::back_inserter(unlocked), EstaDesbloqueadoCharm);
    // Keeps the list from being empty: at level index 0 or 1 no family passes, and the table's
    // first one stands in.
    if (unlocked.empty())
        unlocked.push_back(charmsTable.front());
    return unlocked;
}

Picture CharmCollection::GetCharmSprite(int id, CharmColor color) {
    return charmPicture(id, color);
}

CharmLevel CharmCollection::GetCharmLevelByID(int id) const {
    const int index = GetIndexCharmLevel(id);
    // An unknown id gives an index equal to the array's length, which must not be read.
    return index < charmFamilyCount ? actualCharmsLevel[index] : CharmLevel{};
}

int CharmCollection::GetIndexCharmLevel(int id) const {
    return int(std::ranges::find(actualCharmsLevel, id, &CharmLevel::id) - actualCharmsLevel.begin());
}

// The id is checked first because GetCharmLevelSegunColor throws for an unknown one.
int CharmCollection::GetCharmNoLimitLevelByID(int id) const {
    return GetIndexCharmLevel(id) < charmFamilyCount ? GetCharmLevelSegunColor(id) : setsOfUnknownFamily;
}

void CharmCollection::SumarColorACharm(int id, CharmColor color) {
    addSaturating(actualCharmsLevel.at(GetIndexCharmLevel(id)).color[indexOf(color)], 1);
}

bool CharmCollection::takeCharm(int id, CharmColor color) {
    // A reference, so the decrement below changes the stored count.
    int& held = actualCharmsLevel.at(GetIndexCharmLevel(id)).color[indexOf(color)];
    if (held < 1)
        return false;
    --held;
    return true;
}

int CharmCollection::GetCharmLevelSegunColor(int id) const {
    // The scarcest colour decides: counts of 3, 1, 2 and 5 make one full set.
    return std::ranges::min(actualCharmsLevel.at(GetIndexCharmLevel(id)).color);
}

int CharmCollection::CorregirNivelMenorDelCharm(int id) {
    return actualCharmsLevel.at(GetIndexCharmLevel(id)).level = GetCharmLevelSegunColor(id);
}

void CharmCollection::CharmHabilidad(const Charm& selectedCharm, int levelExt) {
    // Ranks beyond the table keep the last value, so 35 sets count as rank 30. The member pointer
    // picks which of the inherited powers is written.
    if (selectedCharm.power)
        this->*selectedCharm.power = selectedCharm.values[std::clamp(levelExt, 0, topCharmRank)];
}

void CharmCollection::CheckCharmLevelWithCharm(const CoinScript& piece) const {
    canvas().collectedCharm->picture = GetCharmSprite(piece.charmActivado, piece.charmColor);
    // The machine gets a copy of the record, with `level` as last stored; the rank is not worked
    // out again here.
    machine().CheckCharmLevelUp(GetCharmLevelByID(piece.charmActivado), false);
}

} // namespace brinkfall
