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
    if (_Levelup._dobleRewardActivado)
        _Levelup.DropPremios(rewards);
    _Cartas.GanarCartas(CardEvent::LEVELUP, _Levelup._dobleRewardActivado ? 2 : 1);
    // Stored with the pieces that it owes, so that a kill neither loses them nor has them paid again.
    machine().SaveGame();
    Estatica.b_EVENTOSUBIENDOLEVEL = false;
}

} // namespace

int GlobalState::SumPosibility(int index, std::span<const LevelUpTable> rows) {
    return runningWeight(index, rows);
}

void LevelUpRewards::EventoLevelUp(LevelTable level) {
    _dobleRewardActivado = false;
    eventosLevelUp.clear();
    const int draws =
        rng().range(SIMULATION_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER, SIMULATION_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER + 1);
    for (int i = 0; i < draws; ++i)
        if (const LevelUpTable* drawn = GetRandomSpecialCounterEvent())
            eventosLevelUp.push_back(*drawn);
    if (levelIndex() >= row(Kind::Card).desbloqueo)
        eventosLevelUp.push_back(row(Kind::Card));

    jobs().after(secondsUntilWindow, [level, rewards = eventosLevelUp] {
        canvas().OpenLevelUpWindow(rewards, [level, rewards] { completeLevelUp(level, rewards); });
    });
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
    for (const size_t place : keptPlaces)
        if (place <= rows.size())
            kept.push_back(rows[place - 1]);
    return drawRow(kept, rng());
}

} // namespace brinkfall
