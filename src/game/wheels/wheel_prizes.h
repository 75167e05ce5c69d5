#pragma once

#include <array>
#include <string_view>

namespace brinkfall {

class DailySpinnerSystem;
class ProSpinnerSystem;

/// One segment of a wheel.
struct WheelRow {
    int id;
    std::string_view nombre;
    int experiencia;                  ///< The prize's amount.
    int peso;                         ///< Weight in the draw.
    std::string_view nombreAnimacion; ///< The clip that stops on it...
    float animationTime;              ///< ...and its length.
};
using SpinnerTable = WheelRow;
using DailySpinnerTable = WheelRow;
using ProSpinnerTable = WheelRow;
using WheelRows = std::array<WheelRow, 8>;

/// The wheel that a Spinner counter opens.
struct Spinner {
    int videoVistoSpinnerLimite = 99; ///< Rewarded videos a day, here and at plinko.
    int cantidadAdsPorVerSpinner = 1;
    int _N_SILVERCOIN_SPINNER = 2; ///< The silver Counters of segment 0.

    WheelRows spinnerCounterTable{{
        {0, "Counters", _N_SILVERCOIN_SPINNER, 20, "5counters", 5.3f},
        {1, "Counters", 1, 5, "3counters", 6.1f},
        {2, "Counters", 1, 15, "10counters", 6.1f},
        {3, "Counters", 1, 20, "20counters", 5.2f},
        {4, "TIPs", 1, 25, "1tip", 5.3f},
        {5, "TIPs", 3, 5, "3tip", 5.2f},
        {6, "TIPs", 5, 5, "5tip", 6.1f},
        {7, "SpinCounter", 5, 5, "spincounter", 6.21f},
    }};
};
inline Spinner _Spinner;

/// The free wheel of each day's first start.
struct DailySpinner {
    /// Opens it in the start-of-session flow...
    void AparecerDailySpinnerFlujoInicio();
    /// ...or during play.
    void AparecerDailySpinnerBoton();
    void Cerrar(); ///< Closes it.
    /// Pans over to the pro spinner.
    void PaneoAProSpinner();

    DailySpinnerSystem* csc = nullptr;
    bool b_esFlujoInicio = false; ///< Open for the start-of-session flow.
};
inline DailySpinner _Dailyspinner;

/// The wheel that costs Tips.
struct ProSpinner {
    /// Opens it in the start-of-session flow...
    void AparecerProSpinnerFlujoInicial();
    /// ...or from the menu.
    void OpenProSpinner();
    void CloseProSpinner();

    int _PAY_PRO_SPINNER_COST = 10;
    ProSpinnerSystem* csc = nullptr;
    bool b_esFlujoInicio = false; ///< Open for the start-of-session flow.
};
inline ProSpinner _Prospinner;

} // namespace brinkfall
