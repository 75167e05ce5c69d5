/*
 * Brings pieces from the shared pool into play. A drop takes a free piece, sets what it carries
 * and then enters it, either at an exact position or at a clear spot near a spawn point; without a
 * free piece, nothing is dropped. Some rewards are not dropped on the spot but owed to the Drop as
 * a kind with a code or a count. Uses, sounds and lessons are mostly tied to a drop that
 * succeeded, so the order of the early returns matters.
 */
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/boosters/booster_inventory.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/challenge_count.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

// The spot asked for is passed through clearSpotFor, so the piece may enter beside it. A positive
// push acts down towards the table, and the default adds no force.
void dropIn(CoinScript& piece, Vec3 at, Quat rotation, float downwardPush = 0) {
    piece.enter(_Pool.clearSpotFor(piece, at), rotation);
    piece.rb.addForce({0, -downwardPush, 0});
}

/// Hands out a set's points in random order, each once before any comes again.
class PointDraw {
public:
    explicit PointDraw(std::span<const Vec3> points) : all_(points) {}

    // The picked point is swapped to the end, so removing it moves no other. With four points,
    // four calls give each once; the fifth starts a new round and may repeat the fourth. The set
    // must hold at least one point, or back() has nothing to return.
    Vec3 next() {
        if (left_.empty())
            left_.assign(all_.begin(), all_.end());
        std::swap(rng().pick(left_), left_.back());
        const Vec3 point = left_.back();
        left_.pop_back();
        return point;
    }

private:
    // Just a view: the array given to the constructor must outlive the draw.
    std::span<const Vec3> all_;
    std::vector<Vec3> left_;
};

/// Tells whether there was a piece to drop.
bool dropSpecialCounter(SpecialCounterKind kind, bool drawKind, std::optional<Vec3> position) {
    CoinScript* piece = _Pool.GetFreeCoin(PieceKind::SpecialCounter);
    if (!piece)
        return false;
    // When the draw yields no row, the kind that was passed in is used. A piece with a given
    // position enters exactly there, with no search for a clear spot and no push.
    const LevelUpTable* drawn = drawKind ? _Levelup.GetRandomSpecialCounterEvent() : nullptr;
    piece->specialCounterActivado = drawn ? drawn->index : kind;
    if (position)
        piece->enter(*position, fromEuler({-90, 0, 0}));
    else
        dropIn(*piece, table::bigCoinSpawn, rng().rotation(), _Gameplay._COUNTER_DROP_STR);
    return true;
}

/// Tells whether there was a piece to drop.
bool dropCharm(int id, CharmColor color, std::optional<Vec3> position = {}) {
    CoinScript* piece = _Pool.GetFreeCoin(PieceKind::Charm);
    if (!piece) {
        logWarning("Mal seteado faltan preinstancear charms");
        return false;
    }
    piece->charmActivado = id;
    piece->charmColor = color;
    // Written on both paths, so that no value from an earlier use of the pooled piece remains.
    piece->shaked = position.has_value();
    if (position)
        piece->enter(*position, noRotation);
    else
        dropIn(*piece, table::bigCoinSpawn, noRotation, _Bigcounter.fuerzaTipeoBigCoin);
    canvas().PaintCharmPanel();
    return true;
}

void oweCharm(CharmColor color) {
    _Drop.owe(OwedPiece::Charm, charmCode(0, color));
}

// The surge waits its turn as an owed piece, while the other boosters start their effect right
// here.
void startBooster(BoosterKind kind) {
    if (kind == BoosterKind::SurgeCounter)
        _Drop.owe(OwedPiece::Surge);
    else
        _Booster.GetInventarioBooster(kind).Habilidad();
}

} // namespace

void Drop::Soltar(Vec3 target, CounterDrop reason) {
    CoinScript* counter = _Pool.GetFreeCoin();
    if (!counter)
        return;
    const bool isTap = reason == CounterDrop::Tap;
    // A tap rolls against a percentage, so a bonus of 25 turns about one Counter in four silver.
    // Other drops make no roll, and of those just the silver rain is silver.
    if (isTap ? rng().range(0.f, 100.f) <= _Charm.silverChanceDropBonus : reason == CounterDrop::SilverRain)
        counter->TransformToSilverCounter();
    // A tap gives no more than the x of the drop; height and depth come from the entry point.
    // Other drops keep their own height and depth. In both cases x is held within the drop range.
    Vec3 at = isTap ? table::EntryA : target;
    at.x = std::clamp(target.x, table::dropMinX, table::dropMaxX);
    dropIn(*counter, at, noRotation);
    // Reached only with a piece in hand, so a drop that found the pool empty is not counted.
    ++machine().monedasLanzadas;
}

void Drop::SoltarCounter() {
    if (CoinScript* counter = _Pool.GetFreeCoin())
        dropIn(*counter, table::bigCoinSpawn, noRotation);
}

void Drop::pourCounters(int count, CounterDrop reason) {
    PointDraw sides[] = {PointDraw(table::cascadaPositionsA), PointDraw(table::cascadaPositionsB)};
    // Counters alternate between the two sides: 0, 2 and 4 fall from the first set, 1 and 3 from
    // the second. The pour ends early when the pool runs out, and its sound plays once whatever
    // the count.
    for (int i = 0; i < count && _Pool.hasFree(PieceKind::Counter); ++i)
        Soltar(sides[i % 2].next(), reason);
    _Sound.PlayOneShot(Sound::CoinShower);
}

void Drop::SoltarSilverCoinEnCanaleta(int cantidad) {
    // More than a pool's worth would only hold up the queue.
    owe(OwedPiece::Silver, 0, std::min(cantidad, PiecePool::largest));
}

void Drop::SoltarSpecialCounter(const LevelUpTable& row, bool b_withRandom, std::optional<Vec3> specialPosition) {
    if (dropSpecialCounter(row.index, b_withRandom, specialPosition))
        _Firebaseevento.Evento("Flow_31");
}

// Unlike the level-up overload, this one reports no event.
void Drop::SoltarSpecialCounter(const BigTipTable& row, bool b_withRandom, std::optional<Vec3> specialPosition) {
    dropSpecialCounter(row.index, b_withRandom, specialPosition);
}

void Drop::SoltarSpecialCounterRandom() {
    SoltarSpecialCounter(_Levelup.meta.front(), true);
}

void Drop::SoltarBigCoin() {
    CoinScript* giant = _Pool.GetFreeCoin(PieceKind::Giant);
    if (!giant)
        return;
    // Counted after the pool check, so a giant that could not drop costs no recorded use.
    // SoltarCharmBoost counts at once, since its charm is owed.
    countBoosterUse();
    dropIn(*giant, table::bigCoinSpawn, rng().rotation(), _Bigcounter.fuerzaTipeoBigCoin);
    _Sound.PlayOneShot(Sound::HeavyDrop);
}

void Drop::SoltarMartilloRandom() {
    CoinScript* hammer = _Pool.GetFreeCoin(PieceKind::Hammer);
    if (!hammer)
        return;
    hammer->martilloActivado = _Martillos.GetRandomMartillo(1).front();
    dropIn(*hammer, table::bigCoinSpawn, rng().rotation(), _Martillos._FUERZA_TIPEO_MARILLOS);
    _Sound.PlayOneShot(Sound::HeavyDrop);
}

void Drop::SoltarCharm(CharmColor color) {
    const auto families = _Charm.GetUnlockedCharms();
    if (!dropCharm(rng().pick(families).id, color))
        return;
    _Sound.PlayOneShot(Sound::CharmDrop);
    Estatica._lessons->tutorialFirstCharm();
}

// Drops without sound or lesson, though the charm panel is still repainted.
void Drop::SoltarCharmNoGUI(int id, CharmColor color, std::optional<Vec3> correctPosition) {
    dropCharm(id, color, correctPosition);
}

void Drop::SoltarCharm(int id, CharmColor color) {
    if (Estatica.debugAIDs)
        dropCharm(id, color);
}

void Drop::SoltarCharmBoost() {
    countBoosterUse();
    oweCharm(CharmColor::Pink);
}

void Drop::SoltarRareCharm() {
    oweCharm(CharmColor::Pink);
    canvas().AddPoolAnimacion(Toast::SpinnerRareCharm);
}

void Drop::SoltarColouredCharm() {
    // Pink is left out because the rare and boost charms are the ones that owe it.
    constexpr std::array common{CharmColor::Blue, CharmColor::Green, CharmColor::Purple};
    oweCharm(rng().pick(common));
}

void Drop::SoltarActivarRandomBooster() {
    std::vector<BoosterKind> unlocked;
    // The comparison is strict: a row with desbloqueo 4 joins at level index 5. UnlockAll is no
    // booster to start, so it is skipped.
    for (const BoostStore& row : _Boosterstore.boostStoreList)
        if (row.index != BoosterKind::UnlockAll && row.desbloqueo < levelIndex())
            unlocked.push_back(row.index);
    // The newest booster is left out, unless it is the only one.
    if (!unlocked.empty())
        startBooster(unlocked[rng().range(0, int(unlocked.size()) - 1)]);
}

} // namespace brinkfall
