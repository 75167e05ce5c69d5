#pragma once

#include <vector>

#include "game/state/owed.h"

#include <string_view>

namespace brinkfall {

// The countdowns' jobs, which the machine's pause suspends.
inline constexpr std::string_view wallCountdownTag = "WallUpTimeBoost";
inline constexpr std::string_view bouncerCountdownTag = "BouncerTimeBoost";

/// The boosters that change the machine itself ("aparecer" is to appear). None of them charges anything, and one that
/// is already running is lengthened.
///
/// The walls, the bouncer and the bulldozer last: each run is owed, as its time or strokes, from the commit that starts
/// it; the record is kept to what is left, to a second's grain, and paid when the run ends. So a run that a close or a
/// kill cuts short goes on at the next start.
struct MachineTableBoosters {
    /// Owe a whole run, and start it. Walls and bouncer exclude each other.
    void AparecerWall();
    void AparecerBouncer();
    /// The bulldozer.
    void AparecerLongPusher();
    /// Starts, or lengthens, the run that an owed record of the walls, the bouncer or the bulldozer holds, and takes
    /// the record over.
    void startLasting(const Owed& record);
    /// Keeps the bulldozer's record to the strokes left, as the plate makes them.
    void keepDozerOwed();
    /// After its last stroke.
    void endDozer();
    /// Queues a cascade.
    void AparecerCascada();
    void AparecerGiant();
    void AparecerRandomCharm();

    /// Pours a cascade at once.
    void Cascada();
    /// Asks the plate for a bulldozer, and no more.
    void Dozer();
    /// Raise the walls ("muros") or the posts when they are down, and lower them when they are up.
    void ActivarMuros();
    void ActivarBouncer();
    /// Lower them.
    void DesactivarMuros();
    void DesactivarBouncer();
    /// End the booster early.
    void SacarWall();
    void SacarBouncer();

    bool muroActivado = false; ///< Last sent up.
    bool bouncerActivado = false;
    bool b_MurosActivados = false; ///< The booster is running.
    bool b_BouncerActivado = false;
    bool b_DozerActivado = false;
    int tiempoMurosLeft = 0; ///< Seconds.
    int tiempoBouncerLeft = 0;
    /// The journal's records of the runs, the standing one first. A run that starts while one stands keeps a record of
    /// its own, so that none holds more than one run.
    std::vector<int> owedMuros;
    std::vector<int> owedBouncer;
    std::vector<int> owedDozer;
};

} // namespace brinkfall
