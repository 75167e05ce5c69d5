#pragma once

#include "game/state/kinds.h"
#include "game/state/records.h"

#include <span>
#include <vector>

namespace brinkfall {

/// A kind of special counter: what it pays, and how it is drawn as a reward.
struct LevelUpTable {
    SpecialCounterKind index{};
    std::string_view nombre; ///< Name.
    int experiencia = 0;     ///< Experience paid when it is tipped.
    int peso = 0;            ///< Weight in the draw; 0 keeps it out.
    int crt = 0;             ///< Counters paid when it is tipped.
    int desbloqueo = 0;      ///< The level index from which it can be drawn.
};

/// All the rewards of one kind, as the window shows them.
struct EventosCantidad {
    LevelUpTable evento;
    int numero = 0; ///< The pieces or cards that they come to.
};

/// What a level-up gives.
struct LevelUpRewards {
    using Kind = SpecialCounterKind;

    /// Draws the rewards, or takes those drawn for this level before a close or a kill, and shows them. When their
    /// window closes, the player is at `level`.
    void EventoLevelUp(LevelTable level);
    /// Pays the shown rewards twice.
    void doubleRewards();
    /// Queues the drops of these rewards ("premios"). Cards are not dropped.
    static void DropPremios(std::span<const LevelUpTable> eventos);
    /// Groups rewards by kind, in the order in which the kinds first appear.
    static std::vector<EventosCantidad> ParseEventosCantidad(std::span<const LevelUpTable> eventos);

    /// The rows that have a weight and that the player's level has unlocked.
    std::vector<const LevelUpTable*> GetLevelUpTableFiltradaConNivel() const;
    /// A weighted draw among those rows; none when there are none.
    const LevelUpTable* GetRandomSpecialCounterEvent() const;
    /// The same among a few of them, chosen by their places in that list.
    const LevelUpTable* GetRandomSpecialCounterInventory() const;
    const LevelUpTable& row(Kind kind) const { return meta[indexOf(kind)]; }

    int SIMULATION_MIN_RANDOM_LEVEL_UP_SPECIALCOUNTER = 3; ///< Rewards for one level-up.
    int SIMULATION_MAX_RANDOM_LEVEL_UP_SPECIALCOUNTER = 4;
    bool _dobleRewardActivado = false;        ///< This level-up's rewards were doubled.
    std::vector<LevelUpTable> eventosLevelUp; ///< The rewards of the last level-up...
    std::vector<int> owedRewards;             ///< ...and their owed records, until they are paid.

    std::array<LevelUpTable, specialCounterKindCount> meta{{
        {Kind::Counter, "Counter", 1, 5, 1, 0},
        {Kind::MysteryBox, "Mystery Box", 2, 0, 1, 2},
        {Kind::Walls, "Wall builder", 2, 5, 1, 3},
        {Kind::Surge, "Surge dropper", 2, 5, 1, 1},
        {Kind::Bouncer, "Bouncer builder", 2, 10, 1, 15},
        {Kind::Xp10, "Adds 10 XP", 10, 3, 2, 0},
        {Kind::Xp20, "Adds 20 XP", 20, 3, 2, 0},
        {Kind::DropZones, "Drop Zones", 2, 10, 1, 0},
        {Kind::Cascade, "Cascade", 2, 10, 1, 7},
        {Kind::Silver, "Silver Counter", 2, 10, 2, 0},
        {Kind::Spinner, "Spinner", 2, 8, 1, 0},
        {Kind::PinLighter, "Pin Lighter", 2, 0, 2, 2},
        {Kind::Bulldozer, "Bulldozer", 2, 8, 2, 21},
        {Kind::Tip, "Tip", 0, 10, 0, 0},
        {Kind::Question, "The Big Question", 0, 5, 0, 0},
        {Kind::Hammer, "Hammer", 0, 8, 0, 6},
        {Kind::Card, "Card", 0, 0, 0, 2},
    }};
};
inline LevelUpRewards _Levelup;

} // namespace brinkfall
