#pragma once

namespace brinkfall {

class DailySpinnerSystem;
class ProSpinnerSystem;
class SpinnerSystem;

/// The machine's share of the three wheels.
struct MachineWheels {
    /// Announces the spinner and opens it, as soon as the screen is free.
    void ActivateSpinner();
    void AparecerDailySpinner(bool fromButton);

    SpinnerSystem* spinnerSystem = nullptr;
    DailySpinnerSystem* dailySpinnerSystem = nullptr;
    ProSpinnerSystem* proSpinnerSystem = nullptr;
};

} // namespace brinkfall
