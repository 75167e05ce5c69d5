/*
 * Runs the boosters that act on the machine and keeps the journal of what each lasting one still
 * owes. A new run is first recorded by oweAndStart and then handed to startLasting, which a record
 * from an earlier session can enter directly. Walls and bouncer share GutterGuard, a bundle of
 * references into the machine's state whose tick counts seconds and writes them back to the
 * journal. The bulldozer counts plate strokes instead, and the cascade, the big coin and the charm
 * are passed on to _Drop.
 */
#include "game/boosters/table_boosters.h"

#include "engine/core/log.h"
#include "game/audio/sound_player.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/challenge_count.h"
#include "game/machine/drop.h"
#include "game/machine/machine_script.h"
#include "game/machine/piece_pool.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

// Bounds a float before it is cast to int, since converting one that does not fit is undefined.
// oweAndStart applies it to milliseconds or strokes, and start applies it to seconds.
constexpr float longestBooster = 1e6f;

int amountOwed(int id) {
    const Owed* record = _Owed.find(id);
    return record ? record->amount : 0;
}

/// Spreads what is left of a booster over its runs' records: those stacked on the standing one keep theirs whole, the
/// standing one holds the rest, and the next stands once it is used up.
void keepRuns(std::vector<int>& runs, int left) {
    // With records of 30000, 20000 and 20000 and 45000 left, 40000 is stacked and the standing
    // record drops to 5000. At 40000 left the first is paid and removed, 20000 stays stacked, and
    // the second stands with its full 20000.
    int stacked = 0;
    for (size_t i = 1; i < runs.size(); ++i)
        stacked += amountOwed(runs[i]);
    // The last record is never paid here, even at zero. That is left to payRuns when the booster
    // ends.
    while (runs.size() > 1 && left <= stacked) {
        _Owed.pay(runs.front());
        runs.erase(runs.begin());
        stacked -= amountOwed(runs.front());
    }
    if (!runs.empty())
        _Owed.setAmount(runs.front(), left - stacked);
}

void payRuns(std::vector<int>& runs) {
    // The exchange empties the caller's list before the first payment, so no id in it can be paid
    // twice.
    for (const int id : std::exchange(runs, {}))
        _Owed.pay(id);
}

/// A run that the last run left is counted already.
void countUnlessResumed(const Owed& run) {
    if (std::ranges::count(_Owed.lastRun(), run.id) == 0)
        countBoosterUse();
}

/// The walls or the bouncer posts: something that rises beside the gutters and counts down.
struct GutterGuard {
    void toggle() const {
        mover.paused = false;
        if (isUp)
            return lower();
        mover.OneWayGo();
        isUp = true;
        _Sound.PlayOneShot(Sound::Raise);
    }

    void lower() const {
        // Sent back while it is down, a mover would first jump to the top.
        if (std::exchange(isUp, false))
            mover.OneWayBack();
    }

    void start(const Owed& run) const {
        canvas().AddPoolAnimacion(toast);
        countUnlessResumed(run);
        // Only the first run clears the old seconds and moves the guard. Toggling again for a
        // stacked run would lower it.
        if (!std::exchange(isRunning, true)) {
            secondsLeft = 0;
            runs = {run.id};
            toggle();
        } else {
            // Its time goes to the run that stands.
            runs.push_back(run.id);
        }
        // Records hold milliseconds and the countdown whole seconds: 30000 on top of 12 seconds
        // left gives 42. It must come before keepOwed, which shares out the new total.
        addSaturating(secondsLeft, int(std::clamp(float(run.amount) / 1000, 0.f, longestBooster)));
        keepOwed();
        // Without the kill, a lengthened run would have two countdowns and lose two seconds each
        // second. The job copies the guard because walls() and bouncer() return temporaries; the
        // copy's references still lead to the machine's fields.
        jobs().kill(tag);
        jobs().repeat(
            0, 1, Jobs::forever, [guard = *this] { guard.tick(); }, tag);
    }

    void tick() const {
        // While the physics is paused the seconds stand still, but the tick goes on.
        if (!Estatica.pause_physics)
            secondsLeft = std::max(secondsLeft - 1, 0);
        logDebug("Tiempo {} left: {}", logName, secondsLeft);
        if (secondsLeft == 0)
            end();
        else
            keepOwed();
    }

    // Drops stacked time along with the standing run, since the whole list is paid.
    void end() const {
        jobs().kill(tag);
        lower();
        isRunning = false;
        payRuns(runs);
    }

    void keepOwed() const { keepRuns(runs, secondsLeft * 1000); }

    Pusher& mover;
    bool& isUp;
    bool& isRunning;
    int& secondsLeft;
    std::vector<int>& runs;
    std::string_view tag;
    Toast toast;
    std::string_view logName;
};

// The values fill GutterGuard's fields in the order they are declared, so reordering the fields
// means reordering these lists too. No state lives in the guard, which is why it can be made anew
// for each call.
GutterGuard walls() {
    MachineScript& m = machine();
    return {m.muro1,     m.muroActivado,   m.b_MurosActivados, m.tiempoMurosLeft,
            m.owedMuros, wallCountdownTag, Toast::Wall,        "muro"};
}

GutterGuard bouncer() {
    MachineScript& m = machine();
    return {m.bouncer1,    m.bouncerActivado,   m.b_BouncerActivado, m.tiempoBouncerLeft,
            m.owedBouncer, bouncerCountdownTag, Toast::Bouncer,      "bouncer"};
}

void oweAndStart(BoosterKind kind, float amount) {
    Owed run{.kind = OwedKind::Booster, .what = indexOf(kind), .amount = int(std::clamp(amount, 0.f, longestBooster))};
    // The id must be set before the run starts, because the run's list and the journal updates
    // find the record by it.
    run.id = _Owed.owe(run);
    machine().startLasting(run);
}

} // namespace

void MachineTableBoosters::AparecerWall() {
    oweAndStart(BoosterKind::Walls, (_Wall._WALL_BOOST_TIME + _Charm.extraWallTime) * 1000);
}

void MachineTableBoosters::AparecerBouncer() {
    oweAndStart(BoosterKind::Bouncer, (_Bouncer._BOUNCER_BOOST_TIME + _Charm.extraBouncerTime) * 1000);
}

void MachineTableBoosters::AparecerLongPusher() {
    oweAndStart(BoosterKind::Bulldozer, float(_Dozer._PUSHER_DOZER_MAX_TIMES));
}

void MachineTableBoosters::startLasting(const Owed& record) {
    switch (BoosterKind(record.what)) {
    case BoosterKind::Walls:
        walls().start(record);
        if (b_BouncerActivado)
            SacarBouncer();
        return;
    case BoosterKind::Bouncer:
        bouncer().start(record);
        if (b_MurosActivados)
            SacarWall();
        return;
    case BoosterKind::Bulldozer: break;
    // Pays off a record of another kind, so that it does not stay owed.
    default: logWarning("Booster {} does not last", indexOf(BoosterKind(record.what))); return _Owed.pay(record.id);
    }
    canvas().AddPoolAnimacion(Toast::Bulldozer);
    countUnlessResumed(record);
    Pusher& plate = machine().pusher;
    if (std::exchange(b_DozerActivado, true)) {
        addSaturating(plate.extraDozer, record.amount);
        owedDozer.push_back(record.id);
    } else {
        owedDozer = {record.id};
        // extraDozer is the difference from the usual number of strokes. A fresh run gives 0,
        // while a resumed one with 4 strokes left out of a usual 10 gives -6.
        plate.extraDozer = record.amount - _Dozer._PUSHER_DOZER_MAX_TIMES;
        Dozer();
    }
    keepDozerOwed();
}

void MachineTableBoosters::keepDozerOwed() {
    // A stroke that a charm adds may run past the count.
    keepRuns(owedDozer, std::max(machine().pusher.strokesLeft(), 1));
}

void MachineTableBoosters::endDozer() {
    b_DozerActivado = false;
    payRuns(owedDozer);
}

namespace {

// A fractional bonus rounds up, so 20 + 2.5 drops 23, and the clamp keeps the result within what
// the piece pool allows.
int cascadeSize() {
    const float count = std::ceil(float(_Cascada._WATERFALL_MIN_RANDOM) + _Charm.cascadeCounterEffectBonus);
    return int(std::clamp<float>(count, 0, PiecePool::largest));
}

} // namespace

void MachineTableBoosters::AparecerCascada() {
    _Drop.owe(OwedPiece::Cascade, 0, cascadeSize());
}

void MachineTableBoosters::Cascada() {
    _Drop.pourCounters(cascadeSize(), CounterDrop::Cascade);
}

void MachineTableBoosters::Dozer() {
    machine().pusher.activateDozer = true;
}

void MachineTableBoosters::AparecerGiant() {
    _Drop.SoltarBigCoin();
}

void MachineTableBoosters::AparecerRandomCharm() {
    _Drop.SoltarCharmBoost();
}

void MachineTableBoosters::ActivarMuros() {
    walls().toggle();
}

void MachineTableBoosters::ActivarBouncer() {
    bouncer().toggle();
}

void MachineTableBoosters::DesactivarMuros() {
    walls().lower();
}

void MachineTableBoosters::DesactivarBouncer() {
    bouncer().lower();
}

void MachineTableBoosters::SacarWall() {
    walls().end();
}

void MachineTableBoosters::SacarBouncer() {
    bouncer().end();
}

} // namespace brinkfall
