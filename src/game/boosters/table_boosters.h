#pragma once

#include <string_view>

namespace brinkfall {

// The countdowns' jobs, which the machine's pause suspends.
inline constexpr std::string_view wallCountdownTag = "WallUpTimeBoost";
inline constexpr std::string_view bouncerCountdownTag = "BouncerTimeBoost";

/// The boosters that change the machine itself ("aparecer" is to appear). None of them charges anything, and one that
/// is already running is lengthened.
struct MachineTableBoosters {
    /// Walls and bouncer exclude each other.
    void AparecerWall();
    void AparecerBouncer();
    /// Queues a cascade.
    void AparecerCascada();
    /// The bulldozer.
    void AparecerLongPusher();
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
};

} // namespace brinkfall
