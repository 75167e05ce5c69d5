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

constexpr float longestBooster = 1e6f;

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

    void start(float duration) const {
        canvas().AddPoolAnimacion(toast);
        countBoosterUse();
        if (!std::exchange(isRunning, true)) {
            secondsLeft = 0;
            toggle();
        }
        addSaturating(secondsLeft, int(std::clamp(duration, 0.f, longestBooster)));
        jobs().kill(tag);
        jobs().repeat(
            0, 1, Jobs::forever, [guard = *this] { guard.tick(); }, tag);
    }

    void tick() const {
        if (!Estatica.pause_physics)
            secondsLeft = std::max(secondsLeft - 1, 0);
        logDebug("Tiempo {} left: {}", logName, secondsLeft);
        if (secondsLeft == 0)
            end();
    }

    void end() const {
        jobs().kill(tag);
        lower();
        isRunning = false;
    }

    Pusher& mover;
    bool& isUp;
    bool& isRunning;
    int& secondsLeft;
    std::string_view tag;
    Toast toast;
    std::string_view logName;
};

GutterGuard walls() {
    MachineScript& m = machine();
    return {m.muro1, m.muroActivado, m.b_MurosActivados, m.tiempoMurosLeft, wallCountdownTag, Toast::Wall, "muro"};
}

GutterGuard bouncer() {
    MachineScript& m = machine();
    return {m.bouncer1,     m.bouncerActivado, m.b_BouncerActivado, m.tiempoBouncerLeft, bouncerCountdownTag,
            Toast::Bouncer, "bouncer"};
}

} // namespace

void MachineTableBoosters::AparecerWall() {
    walls().start(_Wall._WALL_BOOST_TIME + _Charm.extraWallTime);
    if (b_BouncerActivado)
        SacarBouncer();
}

void MachineTableBoosters::AparecerBouncer() {
    bouncer().start(_Bouncer._BOUNCER_BOOST_TIME + _Charm.extraBouncerTime);
    if (b_MurosActivados)
        SacarWall();
}

namespace {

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

void MachineTableBoosters::AparecerLongPusher() {
    canvas().AddPoolAnimacion(Toast::Bulldozer);
    countBoosterUse();
    if (std::exchange(b_DozerActivado, true))
        addSaturating(machine().pusher.extraDozer, _Dozer._PUSHER_DOZER_MAX_TIMES);
    else
        Dozer();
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
