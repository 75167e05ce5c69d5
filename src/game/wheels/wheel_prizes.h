#pragma once

#include "engine/core/action.h"

#include <array>
#include <string_view>
#include <vector>

namespace brinkfall {

class DailySpinnerSystem;
class ProSpinnerSystem;

/// What a segment pays. Counters and Tips go to the banks; the others fall onto the table.
enum class WheelPrize { Counters, Tips, Silver, Hammers, Bulldozer, Surge, Bouncer };

/// One segment of a wheel.
struct WheelRow {
    int id;
    std::string_view nombre;          ///< A label that nothing reads.
    int experiencia;                  ///< The prize's amount.
    int peso;                         ///< Weight in the draw.
    std::string_view nombreAnimacion; ///< The clip that stops on it...
    float animationTime;              ///< ...and its length.
    WheelPrize prize;
};
using SpinnerTable = WheelRow;
using DailySpinnerTable = WheelRow;
using ProSpinnerTable = WheelRow;

inline constexpr int wheelSegments = 8;
using WheelRows = std::array<WheelRow, wheelSegments>;

/// The draw, which is the same on every wheel ("ruleta").
struct WheelDraw {
    using enum WheelPrize;

    /// The running weight up to and including `index`.
    static int SumPosibility(int index, const WheelRows& table);
    /// The first row whose running weight reaches the roll.
    static const WheelRow& rowForRoll(int roll, const WheelRows& table);
    /// Rolls from 0 to the total weight, both included, so the first row has one chance more than its weight.
    static const WheelRow& draw(const WheelRows& table);
};

/// The wheel that a Spinner counter opens.
struct Spinner : WheelDraw {
    void SetPremioRuleta() const;   ///< Draws the prize.
    void TerminaGiroRuleta() const; ///< Shows it when the wheel has stopped, and queues what falls on the table.
    /// Flies a prize of Tips to their bank.
    void TerminaGiroRuletaEfectoMonedas() const;

    int cantidadAdsPorVerSpinner = 1; ///< Rewarded videos in one visit.
    int _N_SILVERCOIN_SPINNER = 2;    ///< The silver Counters of segment 0.

    WheelRows spinnerCounterTable{{
        {0, "Counters", _N_SILVERCOIN_SPINNER, 20, "5counters", 5.3f, Silver},
        {1, "Counters", 1, 5, "3counters", 6.1f, Bulldozer},
        {2, "Counters", 1, 15, "10counters", 6.1f, Surge},
        {3, "Counters", 1, 20, "20counters", 5.2f, Bouncer},
        {4, "TIPs", 1, 25, "1tip", 5.3f, Tips},
        {5, "TIPs", 3, 5, "3tip", 5.2f, Tips},
        {6, "TIPs", 5, 5, "5tip", 6.1f, Tips},
        {7, "SpinCounter", 5, 5, "spincounter", 6.21f, Hammers},
    }};
};
inline Spinner _Spinner;

/// The free wheel of each day's first start.
struct DailySpinner : WheelDraw {
    /// Opens it in the start-of-session flow...
    void AparecerDailySpinnerFlujoInicio();
    /// ...or during play.
    void AparecerDailySpinnerBoton();
    void SetPremioRuleta() const;        ///< Draws the prize.
    void AnimacionTerminoRuleta() const; ///< Pays it when the wheel has stopped.
    /// Leaves by the flow that fits the visit.
    void CloseDailySpinnerMachine() const;
    void Cerrar(); ///< Closes it.
    /// Pans over to the pro spinner.
    void PaneoAProSpinner();

    DailySpinnerSystem* csc = nullptr;
    bool b_esFlujoInicio = false; ///< Open for the start-of-session flow.

    WheelRows dailySpinnerCounterTable{{
        {0, "5Counters", 5, 10, "5counters", 5.9f, Counters},
        {1, "2SilverCounter", 2, 23, "spincounter", 6.7f, Silver},
        {2, "20Counters", 20, 2, "20counters", 5.567f, Counters},
        {3, "3SilverCounter", 3, 19, "3counters", 6.3f, Silver},
        {4, "10Counters", 10, 15, "1tip", 5.933f, Counters},
        {5, "5Martillos", 5, 6, "3tip", 5.4f, Hammers},
        {6, "4SilverCounter", 4, 20, "5tip", 6.267f, Silver},
        {7, "5SilverCounter", 5, 5, "10counters", 6.267f, Silver},
    }};
};
inline DailySpinner _Dailyspinner;

/// The wheel that costs Tips.
struct ProSpinner : WheelDraw {
    /// Opens it in the start-of-session flow...
    void AparecerProSpinnerFlujoInicial();
    /// ...at the end of the pan from the daily spinner...
    void AparecerProSpinnerDesdeDailySpinner() const;
    /// ...or from the menu.
    void OpenProSpinner();
    void CloseProSpinner() const;
    /// Whether the player's Tips cover a spin.
    bool isAffordable() const;

    int _PAY_PRO_SPINNER_COST = 10;
    ProSpinnerSystem* csc = nullptr;
    bool b_esFlujoInicio = false; ///< Open for the start-of-session flow.

    WheelRows proSpinnerCounterTable{{
        {0, "50Counters", 50, 27, "5counters", 5.9f, Counters},
        {1, "25Counters", 25, 30, "spincounter", 6.7f, Counters},
        {2, "100Counters", 150, 1, "20counters", 5.567f, Counters},
        {3, "40silver", 20, 14, "3counters", 6.3f, Silver},
        {4, "15TIPs", 15, 10, "1tip", 5.933f, Tips},
        {5, "50TIPs", 50, 1, "3tip", 5.4f, Tips},
        {6, "100TIPs", 50, 2, "5tip", 6.267f, Tips},
        {7, "4SurgeCounterSpawner", 4, 15, "10counters", 6.267f, Surge},
    }};
};
inline ProSpinner _Prospinner;

/// The largest amount of this prize on any wheel.
int largestWheelPrize(WheelPrize prize);

/// Owes a prize that falls on the table until its pieces drop, and queues them: now, or when the `held` records are
/// queued. Counters and Tips are left alone.
void winTablePrize(const WheelRow& row, std::vector<int>* held = nullptr);

} // namespace brinkfall
