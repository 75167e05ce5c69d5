#pragma once

namespace brinkfall {

class DailySpinnerSystem;
class ProSpinnerSystem;
class SpinnerSystem;

/// The machine's share of the three wheels.
struct MachineWheels {
    /// Announces the spinner and opens it, as soon as the screen is free.
    void ActivateSpinner();
    /// Opens the daily spinner from the machine, for development.
    void AparecerDailySpinner(bool fromButton);
    /// Notes that today's daily spinner has been shown.
    static void CheckDailySpinner();
    /// Drops the prizes that the daily and pro spinners held back.
    void TirarPremiosProSpinner() const;

    SpinnerSystem* spinnerSystem = nullptr;
    DailySpinnerSystem* dailySpinnerSystem = nullptr;
    ProSpinnerSystem* proSpinnerSystem = nullptr;

    // The spins left on each wheel.
    int spinnerCounter = 0;
    int dailySpinnerCounter = 0;
    int proSpinnerCounter = 0;
};

} // namespace brinkfall
