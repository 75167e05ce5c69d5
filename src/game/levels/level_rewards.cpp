/*
 * Carries a level-up from the draw to the payout. `EventoLevelUp` finds or draws the rewards,
 * keeps each one as an owed record and opens the window after a delay. The window's callback,
 * `completeLevelUp`, then takes the level, queues the drops, gives the cards, settles the records
 * and saves. The records' ids and the doubled flag sit in `_Levelup` between these steps, so a
 * doubling made while the window is open still counts at the payout.
 */
#include "game/levels/level_rewards.h"

#include "game/analytics/events.h"
#include "game/cards/cards.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/flip_book.h"
#include "game/levels/reward_draw.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/prompts/level_prompts.h"
#include "game/state/announcements.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/weighted_rows.h"

#include <algorithm>

namespace brinkfall {
namespace {

using Kind = SpecialCounterKind;

constexpr float secondsUntilWindow = 3.5f;
constexpr int hammersPerReward = 5;

/// The pieces or cards that one reward of a kind is worth.
int amountOf(Kind kind) {
    switch (kind) {
    case Kind::Xp10:
    case Kind::Xp20:
    case Kind::Silver:
    case Kind::Bulldozer: return 2;
    case Kind::Hammer: return hammersPerReward;
    case Kind::Card: return _Cartas._CARD_EVENT_LEVELUP;
    default: return 1;
    }
}

/// Draws the rewards for a level index, and stores them as drawn.
std::vector<Owed> drawRewards(int level) {
    // With limits of 3 and 4 this is range(3, 5), so 3 or 4 draws. A draw that finds no row adds
    // nothing.
    const int draws = rng().range(_Levelup.SIMULATION_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER,
                                  _Levelup.SIMULATION_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER + 1);
    std::vector<Kind> drawn;
    for (int i = 0; i < draws; ++i)
        if (const LevelUpTable* row = _Levelup.GetRandomSpecialCounterEvent())
            drawn.push_back(row->index);
    // The card comes on top of the draws. Its weight is 0, so the draw itself never yields one.
    if (levelIndex() >= _Levelup.row(Kind::Card).desbloqueo)
        drawn.push_back(Kind::Card);
    std::vector<Owed> set;
    for (const Kind kind : drawn) {
        // `what` holds the kind and `detail` the level, which is all that `EventoLevelUp` needs to
        // rebuild the set after a restart.
        Owed record{.kind = OwedKind::RewardSet, .what = indexOf(kind), .detail = level};
        record.id = _Owed.owe(record);
        set.push_back(record);
    }
    return set;
}

void completeLevelUp(LevelTable level, std::span<const LevelUpTable> rewards) {
    _Announce.taskDone.raise(TaskKind::LevelUp);
    canvas().efectoBarraNivel->play();

    machine().actualLevel = level;
    _Rate.EvaluarRate(level.lvl);
    _Sharecontroller.EvaluarShare(level.lvl);
    _Firebaseevento.Evento(events::levelUp);
    _Firebaseevento.Evento(events::happyPoint, events::levelUp);
    machine().totalExp = 0;

    _Levelup.DropPremios(rewards);
    // Doubling runs the same drops again, so a hammer reward comes to 5 + 5. Cards are skipped
    // there and are doubled by the factor in the next call instead.
    if (_Levelup._dobleRewardActivado)
        _Levelup.DropPremios(rewards);
    _Cartas.GanarCartas(CardEvent::LEVELUP, _Levelup._dobleRewardActivado ? 2 : 1);
    // The exchange empties the list as it is read, so no id is left behind to be paid a second
    // time.
    for (const int id : std::exchange(_Levelup.owedRewards, {}))
        _Owed.pay(id);
    // Stored with the pieces that it owes, so that a kill neither loses them nor has them paid again.
    machine().SaveGame();
    Estatica.b_EVENTOSUBIENDOLEVEL = false;
}

} // namespace

int GlobalState::SumPosibility(int index, std::span<const LevelUpTable> rows) {
    return runningWeight(index, rows);
}

void LevelUpRewards::EventoLevelUp(LevelTable level) {
    std::vector<Owed> drawn;
    // The records are copied out first, so that paying some of them below does not lean on
    // pointers into the store.
    for (const Owed* record : _Owed.of(OwedKind::RewardSet))
        drawn.push_back(*record);
    // A set drawn for another level can only come from a damaged save.
    for (const Owed& record : drawn)
        if (record.detail != level.lvl)
            _Owed.pay(record.id);
    std::erase_if(drawn, [&level](const Owed& record) { return record.detail != level.lvl; });
    // Empty when nothing was stored, or when all that was stored belonged to another level.
    // Otherwise the earlier draw is shown again and no new one is made.
    if (drawn.empty()) {
        drawn = drawRewards(level.lvl);
        // With the experience that reached the level, so that a restart comes back to this draw.
        play().SaveGame();
    }

    eventosLevelUp.clear();
    owedRewards.clear();
    for (const Owed& record : drawn) {
        // `row` finds the kind by its position in `meta`, so that table has to stay in the order
        // of the enum.
        eventosLevelUp.push_back(row(Kind(record.what)));
        owedRewards.push_back(record.id);
    }
    // `doubleRewards` sets every record of the set to 2, so the first one speaks for them all.
    // This brings the doubling back when a stored set is resumed.
    _dobleRewardActivado = !drawn.empty() && drawn.front().amount > 1;

    // The rewards are captured by value, so later changes to `eventosLevelUp` do not reach this
    // window or its payout.
    jobs().after(secondsUntilWindow, [level, rewards = eventosLevelUp] {
        canvas().OpenLevelUpWindow(rewards, [level, rewards] { completeLevelUp(level, rewards); });
    });
}

void LevelUpRewards::doubleRewards() {
    _dobleRewardActivado = true;
    // The amount goes into the records as well as the flag, because `EventoLevelUp` works the flag
    // out anew from them.
    for (const int id : owedRewards)
        _Owed.setAmount(id, 2);
}

void LevelUpRewards::DropPremios(std::span<const LevelUpTable> eventos) {
    for (const LevelUpTable& reward : eventos) {
        if (reward.index == Kind::Card)
            continue;
        if (reward.index == Kind::Hammer)
            _Drop.owe(OwedPiece::Hammer, 0, amountOf(reward.index));
        else
            _Drop.owe(OwedPiece::SpecialCounter, indexOf(reward.index), amountOf(reward.index));
    }
}

std::vector<EventosCantidad> LevelUpRewards::ParseEventosCantidad(std::span<const LevelUpTable> eventos) {
    std::vector<EventosCantidad> groups;
    for (const LevelUpTable& reward : eventos) {
        // Xp10, Hammer, Xp10 gives two groups: Xp10 with 2 + 2 = 4, then Hammer with 5. A new
        // group starts at 0, and the line after the insert counts its first reward too.
        auto group = std::ranges::find(groups, reward.index, [](const auto& each) { return each.evento.index; });
        if (group == groups.end())
            group = groups.insert(group, {reward});
        group->numero += amountOf(reward.index);
    }
    return groups;
}

std::vector<const LevelUpTable*> LevelUpRewards::GetLevelUpTableFiltradaConNivel() const {
    return drawableRows(meta, levelIndex());
}

const LevelUpTable* LevelUpRewards::GetRandomSpecialCounterEvent() const {
    return drawRow(GetLevelUpTableFiltradaConNivel(), rng());
}

const LevelUpTable* LevelUpRewards::GetRandomSpecialCounterInventory() const {
    constexpr std::array<size_t, 6> keptPlaces{3, 4, 5, 9, 13, 17}; // Counted from 1.
    const auto rows = GetLevelUpTableFiltradaConNivel();
    std::vector<const LevelUpTable*> kept;
    // Places refer to the filtered list, so the rows they pick shift with the player's level. With
    // 10 rows only places 3, 4, 5 and 9 are used; with fewer than 3 none is.
    for (const size_t place : keptPlaces)
        if (place <= rows.size())
            kept.push_back(rows[place - 1]);
    return drawRow(kept, rng());
}

} // namespace brinkfall
