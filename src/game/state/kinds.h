#pragma once

#include "game/state/wire_text.h"

namespace brinkfall {

// The kinds that several features speak of. Their numbers are table positions and are stored, so the order is fixed.

enum class PieceKind { Counter, Giant, Charm, SpecialCounter, Hammer };
inline constexpr int pieceKindCount = 5;
template <>
inline constexpr auto wireTexts<PieceKind> = texts("normalCoin", "bigCoin", "charm", "specialCounter", "martillo");

/// Pink is the rare one.
enum class CharmColor { Blue, Green, Pink, Purple };
inline constexpr int charmColorCount = 4;
template <>
inline constexpr auto wireTexts<CharmColor> = texts("azul", "verde", "rosa", "morado");

/// Charm families have the ids 1 to this.
inline constexpr int charmFamilyCount = 14;
/// The family that only a Mystery Box gives.
inline constexpr int mysteryBoxCharmId = 11;

enum class HammerColor { Green, Blue, Pink, Yellow };
inline constexpr int hammerColorCount = 4;

enum class PiggyKind { Standard, Booster, Charming, DropZone, Lucky };
inline constexpr int piggyKindCount = 5;

/// UnlockAll is sold beside the boosters but is none itself.
enum class BoosterKind { SurgeCounter, Walls, Cascade, RareCharm, Bouncer, Bulldozer, BulldozerWalls, UnlockAll };
inline constexpr int boosterKindCount = 7;
template <>
inline constexpr auto wireTexts<BoosterKind> = texts("SurgeCounter", "Walls", "Cascade", "RareCharm", "Bouncer",
                                                     "Bulldozer", "BulldozerWalls", "Unlock");

/// A row of `_Levelup.meta`.
enum class SpecialCounterKind {
    Counter,
    MysteryBox,
    Walls,
    Surge,
    Bouncer,
    Xp10,
    Xp20,
    DropZones,
    Cascade,
    Silver,
    Spinner,
    PinLighter,
    Bulldozer,
    Tip,
    Question,
    Hammer,
    Card,
};
inline constexpr int specialCounterKindCount = 17;

/// Trophy kinds; `nulo` is none.
enum class Tipos_trofeos {
    Counter_collector,
    Big_Tipper,
    Big_Spenders,
    Drop_Zone_completer,
    Super_Spinner,
    Silver_Surfer,
    Rare_Charm_collector,
    Booster_Surger,
    Charm_Saver,
    Butter_Fingers,
    nulo,
};
inline constexpr int trophyCount = 10;
/// The level index from which the trophies count.
inline constexpr int trophyUnlockLevel = 11;
template <>
inline constexpr auto wireTexts<Tipos_trofeos> = texts("Counter_collector", "Big_Tipper", "Big_Spenders",
                                                       "Drop_Zone_completer", "Super_Spinner", "Silver_Surfer",
                                                       "Rare_Charm_collector", "Booster_Surger", "Charm_Saver",
                                                       "Butter_Fingers", "nulo");

/// What a card is won for: a level-up, a trophy or a piggy bank.
enum class CardEvent { LEVELUP, TROFEO, PIGGY };

/// What a task of the daily challenge counts.
enum class TaskKind { Charm, Boost, TipCounter, PlayMinigame, Spin, LevelUp, Hammer };
template <>
inline constexpr auto wireTexts<TaskKind> = texts("charm", "boost", "tip counter", "play minigame", "spin", "level up",
                                                  "martillo");

enum class TaskPrize { RandomCharm, RandomSpecialCounter, Counters };
template <>
inline constexpr auto wireTexts<TaskPrize> = texts("random charm", "random specialCounter", "counters");

/// The occasion of a pop-on offer, which decides its prize.
enum class PopOnOfferCode {
    AfterCascadeWalls,
    AfterCascadeBouncer,
    OutOfCounters,
    AfterWalls,
    Random,
    Hammer,
    ProSpinner,
    OnePinLeft,
};
template <>
inline constexpr auto wireTexts<PopOnOfferCode> = texts("justAfterCascadeWalls_V7", "justAfterCascadeBouncer_V7",
                                                        "outOfCounters", "justAfterWallApears", "showRandomly",
                                                        "martillosRandom", "proSpinner", "gotOnePinLeft");

/// What a "you got" message announces.
enum class Gain { Counters, Tips, CountersAndTips, NoAds };

} // namespace brinkfall
