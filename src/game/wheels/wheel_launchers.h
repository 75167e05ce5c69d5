#pragma once

#include <vector>

namespace brinkfall {

class DailySpinnerSystem;
class ProSpinnerSystem;
class SpinnerSystem;

/// The machine's share of the three wheels.
struct MachineWheels {
    /// Announces the spinner and opens it, as soon as the screen is free.
    void ActivateSpinner();
    /// Owes a spin of the spinner back as the Spinner counter that opens it, until the spin is drawn.
    void oweSpin();
    /// Opens the daily spinner from the machine, for development.
    void AparecerDailySpinner(bool fromButton);
    /// Owes a spin of the daily wheel that a pop-on offer paid for, and opens the wheel. The draw takes it.
    void giveDailySpin();
    /// Opens the daily wheel again for a spin that the last run paid for and did not draw.
    void resumeDailySpin();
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
    /// The owed records of the spinner's spins, oldest first, until each is drawn.
    std::vector<int> spinsOwed;
    /// The owed record of a daily spin that a pop-on offer paid for, until it is drawn.
    int dailySpinOwed = 0;

private:
    void launchSpinner();
};

} // namespace brinkfall
