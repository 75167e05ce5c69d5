/*
 * Builds the machine's pieces in short delayed batches while the game loads, then recycles them
 * between a free list for each kind and one shared list of pieces in play. Growing puts a new
 * piece on its free list, taking one moves it into play with its old identity wiped, and giving it
 * back returns it. The lists hold plain pointers, so a piece must not stand on a free list twice,
 * or it could be handed out twice.
 */
#include "game/machine/piece_pool.h"

#include "engine/core/log.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/machine/table.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

static_assert(PiecePool::largest <= PhysicsWorld::capacity / 2);

/// Between a piece that appears and those around it.
constexpr float clearance = 0.03f;

struct Batch {
    float delay;
    PieceKind kind;
    int count;
    int loaderStep;
    std::string_view logLine;
};

// Stops early once the kind is at its ceiling, yet still adds the whole loader step, so the bar's
// progress does not depend on how many pieces were built.
void build(const Batch& batch) {
    for (int i = 0; i < batch.count; ++i)
        if (!_Pool.grow(batch.kind))
            break;
    if (!batch.logLine.empty())
        logDebug("{}", batch.logLine);

    machine().porcentaje += batch.loaderStep;
    canvas().loader.showProgress(machine().porcentaje);
    _Canvas.SetText(&Loader::hintBarsa, std::string(Estatica.ElegirHintBarsaRandom()));
    machine().verificarFin();
}

} // namespace

void PiecePool::InstanceNewCoins() {
    logDebug("-APP- Estamos ejecutando instance new coins {}", machine().playerPrefCargados ? "True" : "False");
    // The flag is set before any batch runs, so a second call in the meantime queues nothing.
    if (std::exchange(machine().playerPrefCargados, true))
        return;
    const Batch batches[] = {
        {0.02f, PieceKind::Counter, sizeOf(PieceKind::Counter), 10, ""},
        {0.025f, PieceKind::Giant, sizeOf(PieceKind::Giant), 9, "-APP- cargando bigCoins"},
        {0.03f, PieceKind::Charm, sizeOf(PieceKind::Charm), 10, "-APP- cargando charms"},
        {0.035f, PieceKind::SpecialCounter, sizeOf(PieceKind::SpecialCounter), 10, "-APP- cargando specialCounter"},
        {0.04f, PieceKind::Hammer, sizeOf(PieceKind::Hammer), 9, "-APP- cargando martillos"},
    };
    // Each job copies its batch, because the local array is gone by the time the jobs run.
    for (const Batch& batch : batches)
        jobs().after(batch.delay, [batch] { build(batch); });
}

bool PiecePool::grow(PieceKind kind, int most) {
    int& built = built_[size_t(indexOf(kind))];
    // The count covers pieces in play as well as free ones, and only clear lowers it.
    if (built >= std::min(most, largest))
        return false;
    ++built;
    freeList(kind).push_back(&machine().physicalTable->addPiece(kind));
    return true;
}

int PiecePool::sizeOf(PieceKind kind) const {
    switch (kind) {
    case PieceKind::Giant: return gigantCounterBank;
    case PieceKind::Charm: return charmsBank;
    case PieceKind::SpecialCounter: return specialCounterBank;
    case PieceKind::Hammer: return martillosBank;
    default: return _PRELOAD_COINS;
    }
}

PiecePool::Pieces& PiecePool::freeList(PieceKind kind) {
    switch (kind) {
    case PieceKind::Giant: return freeBigCoins;
    case PieceKind::Charm: return freeCharms;
    case PieceKind::SpecialCounter: return freeSpecialCounters;
    case PieceKind::Hammer: return freeMartillos;
    default: return freeCoins;
    }
}

bool PiecePool::hasFree(PieceKind kind) {
    return !freeList(kind).empty();
}

CoinScript* PiecePool::GetFreeCoin(PieceKind kind) {
    Pieces& free = freeList(kind);
    if (free.empty())
        return nullptr;
    // Pieces leave at the front and come back at the end, so the one that has been free longest is
    // used next.
    CoinScript& piece = *free.front();
    free.erase(free.begin());
    piece.alive = true;
    piece.silverCoin = piece.shaked = piece.b_yaSonoAlCaer = false;
    piece.charmActivado = -1;
    piece.specialCounterActivado.reset();
    piece.martilloActivado.reset();
    return ingameCoins.emplace_back(&piece);
}

void PiecePool::Reincorporar(CoinScript& piece) {
    std::erase(ingameCoins, &piece);
    // A piece that has somehow left every list would otherwise be lost to its pool for good.
    if (Pieces& free = freeList(piece.kind); std::ranges::find(free, &piece) == free.end())
        free.push_back(&piece);
}

Vec3 PiecePool::clearSpotFor(const CoinScript& newcomer, Vec3 wanted) const {
    const float radius = newcomer.radius();
    // Passes repeat until none moves the spot, since rising clear of one piece can run into
    // another. With both radii 0.5, apart is 1.03, and a piece at height 2 lifts the spot to 3.06.
    // Each lift is upward and leaves that piece far enough below, so the loop ends.
    for (bool moved = true; std::exchange(moved, false);)
        for (const CoinScript* other : ingameCoins) {
            const Vec3 at = other->position();
            const float apart = radius + other->rb.shape().halfSize.x + clearance;
            if (other != &newcomer && glm::distance(at, wanted) < apart) {
                wanted.y = at.y + apart + clearance;
                moved = true;
            }
        }
    return wanted;
}

void PiecePool::clear() {
    for (CoinScript* piece : ingameCoins)
        piece->Destruir();
    for (Pieces* list : {&ingameCoins, &freeCoins, &freeBigCoins, &freeCharms, &freeSpecialCounters, &freeMartillos})
        list->clear();
    // With the counts back at zero, grow can build from nothing again.
    built_ = {};
}

} // namespace brinkfall
