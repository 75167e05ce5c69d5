#include "engine/core/log.h"
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/hud/canvas_controller.h"
#include "game/levels/big_tip.h"
#include "game/levels/level_rewards.h"
#include "game/machine/challenge_count.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr float quickRetry = 0.25f;
constexpr int silverRainBatch = 6;
constexpr float cascadeCountDelay = 2.2f;

bool isCascade(const Owed& record) {
    return record.kind == OwedKind::Piece && OwedPiece(record.what) == OwedPiece::Cascade;
}

/// The kind of piece that a record drops one at a time, if it is not Counters.
std::optional<PieceKind> singleKindOf(OwedPiece piece) {
    switch (piece) {
    case OwedPiece::Hammer: return PieceKind::Hammer;
    case OwedPiece::Charm:
    case OwedPiece::RescuedCharm: return PieceKind::Charm;
    case OwedPiece::SpecialCounter:
    case OwedPiece::BigTipCounter: return PieceKind::SpecialCounter;
    case OwedPiece::Surge: return PieceKind::Giant;
    case OwedPiece::Silver:
    case OwedPiece::Cascade: break;
    }
    return std::nullopt;
}

/// Drops some of an owed record's pieces, and tells how many. None while every piece of its kind is in play: the
/// record waits at the head of its queue until one comes free.
int dropPieces(const Owed& record) {
    const int detail = record.detail;
    if (const auto kind = singleKindOf(OwedPiece(record.what)); kind && !_Pool.hasFree(*kind))
        return 0;
    switch (OwedPiece(record.what)) {
    case OwedPiece::Silver: {
        const int batch = std::min(record.amount, silverRainBatch);
        _Drop.pourCounters(batch, CounterDrop::SilverRain);
        return batch;
    }
    case OwedPiece::Hammer: _Drop.SoltarMartilloRandom(); return 1;
    case OwedPiece::Charm:
        if (charmFamilyOf(detail) == 0)
            _Drop.SoltarCharm(charmColorOf(detail));
        else
            _Drop.SoltarCharmNoGUI(charmFamilyOf(detail), charmColorOf(detail));
        return 1;
    case OwedPiece::RescuedCharm:
        canvas().AddPoolAnimacion(Toast::CharmRescatado);
        _Drop.SoltarCharmNoGUI(charmFamilyOf(detail), charmColorOf(detail));
        return 1;
    case OwedPiece::SpecialCounter:
        if (SpecialCounterKind(detail) == SpecialCounterKind::Card)
            _Drop.SoltarSpecialCounterRandom();
        else
            _Drop.SoltarSpecialCounter(_Levelup.row(SpecialCounterKind(detail)));
        return 1;
    case OwedPiece::BigTipCounter:
        _Drop.SoltarSpecialCounter(BigTipTable{.index = SpecialCounterKind(detail)});
        return 1;
    case OwedPiece::Surge: _Drop.SoltarBigCoin(); return 1;
    case OwedPiece::Cascade:
        countBoosterUse(cascadeCountDelay);
        canvas().AddPoolAnimacion(Toast::Cascade);
        _Drop.pourCounters(record.amount, CounterDrop::Cascade);
        return record.amount;
    }
    return record.amount;
}

/// Pays some of an owed record, and tells how much. A booster pays its own record. The cards that wait in a row behind
/// the first are paid with it, and so taken off the queue too.
int payOwed(const Owed& record, std::vector<int>& queue) {
    switch (record.kind) {
    case OwedKind::Piece: return dropPieces(record);
    case OwedKind::Counters: play().AddCounters(record.amount); return record.amount;
    case OwedKind::Tips: play().AddTips(record.amount); return record.amount;
    case OwedKind::Card: {
        std::vector<int> cards{record.detail};
        while (!queue.empty()) {
            const Owed* next = _Owed.find(queue.front());
            if (!next || next->kind != OwedKind::Card)
                break;
            cards.push_back(next->detail);
            _Owed.pay(next->id);
            queue.erase(queue.begin());
        }
        _Cartas.awardOwed(cards);
        return record.amount;
    }
    case OwedKind::Booster: _Booster.startOwed(record); return 0;
    case OwedKind::SideGame:
    case OwedKind::RewardSet:
    case OwedKind::SetPresentation: break;
    }
    logWarning("An owed record of kind {} cannot wait in the drop queue", indexOf(record.kind));
    return record.amount;
}

/// Pays the first record of a queue. With none left it disarms the runner, and says so with false.
bool payFirst(std::vector<int>& queue, bool& isArmed) {
    isArmed = !queue.empty();
    if (!isArmed)
        return false;
    const int id = queue.front();
    queue.erase(queue.begin());
    const Owed* record = _Owed.find(id);
    if (!record)
        return true;
    // Copied: paying may add to the journal.
    const Owed owed = *record;
    const int paid = payOwed(owed, queue);
    // A booster takes its record over.
    if (owed.kind != OwedKind::Booster) {
        _Owed.pay(id, paid);
        if (_Owed.find(id))
            queue.insert(queue.begin(), id);
    }
    // What was paid is in the banks now, and goes into the save in the commit that took it off. A piece is stored with
    // the table at the frame's end.
    play().SaveGame();
    return true;
}

} // namespace

int DropQueues::owe(OwedPiece piece, int detail, int count) {
    return owe(Owed{.kind = OwedKind::Piece, .what = indexOf(piece), .detail = detail, .amount = count});
}

int DropQueues::owe(const Owed& record) {
    const int id = _Owed.owe(record);
    queue(id);
    return id;
}

void DropQueues::queue(int owedId) {
    const Owed* record = _Owed.find(owedId);
    const auto isQueued = [owedId](const std::vector<int>& queue) { return std::ranges::count(queue, owedId) > 0; };
    if (!record || isQueued(colaDropGO) || isQueued(colaDropCascadas))
        return;
    if (isCascade(*record)) {
        colaDropCascadas.push_back(owedId);
        if (!b_colaCascadasEnProceso)
            ReproducirSiguienteDropCascadas();
        return;
    }
    colaDropGO.push_back(owedId);
    if (!b_colaEnProceso)
        ReproducirSiguienteDropGO();
}

void DropQueues::payAtStart() {
    // Only the last run's: what this run owes already is queued, or held by a side game until it closes.
    for (const int id : _Owed.lastRun())
        if (const Owed* record = _Owed.find(id); record && record->kind != OwedKind::SideGame &&
                                                 record->kind != OwedKind::RewardSet &&
                                                 record->kind != OwedKind::SetPresentation)
            queue(id);
}

void DropQueues::ReproducirSiguienteDropGO() {
    if (Estatica.pause_physics || payFirst(colaDropGO, b_colaEnProceso)) {
        b_colaEnProceso = true;
        jobs().after(delayDropGO, [this] { ReproducirSiguienteDropGO(); });
    }
}

void DropQueues::ReproducirSiguienteDropCascadas() {
    if (Estatica.pause_physics || payFirst(colaDropCascadas, b_colaCascadasEnProceso)) {
        b_colaCascadasEnProceso = true;
        jobs().after(delayDropCascadas, [this] { ReproducirSiguienteDropCascadas(); });
    }
}

void DropQueues::DropPoponControl(Action action) {
    if (!_CanvasPopon.PuedeMostrarPopon())
        return jobs().after(quickRetry, [this, action] { DropPoponControl(action); });
    colaDropPopon.push_back(std::move(action));
    if (!std::exchange(b_colaPoponEnProceso, true))
        ReproducirSiguienteDropPopon();
}

void DropQueues::ReproducirSiguienteDropPopon() {
    _Popon.recomputeDelays();
    logDebug("-APP- tiempo extra es  {} {} {}", _Popon._POP_ON_REAL_DELAY - _Popon._POP_ON_DELAY,
             _Popon._POP_ON_REAL_DELAY, _Popon._POP_ON_SHOW_REAL_TOLERANCE);
    if (!_CanvasPopon.PuedeMostrarPopon())
        return jobs().after(float(_Popon._POP_ON_SHOW_REAL_TOLERANCE), [this] { ReproducirSiguienteDropPopon(); });
    if (colaDropPopon.empty()) {
        b_colaPoponEnProceso = false;
        return;
    }
    const Action first = std::move(colaDropPopon.front());
    colaDropPopon.erase(colaDropPopon.begin());
    first();
    jobs().after(float(_Popon._POP_ON_SHOW_REAL_TOLERANCE), [this] { ReproducirSiguienteDropPopon(); });
}

} // namespace brinkfall
