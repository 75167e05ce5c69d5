#pragma once

#include <optional>

namespace brinkfall {

/// A charge that paid pieces build up and that the player spends on shaking the table.
///
/// A shake's push takes a moment to move the pieces, and the table is stored without their speed: the charge is stored
/// as spent with the first table stored after the shake, which the shake asks for once its push is over. Until then
/// the stored charge is the one from before, so a kill gives it back with the table that it had.
struct MachineShakeBar {
    /// Takes the stored charge, or that of a new game.
    void PrepareShakeBar();
    void LoadShakeBar(int units);
    /// The shake button.
    void ActivateShakeBar();
    void PaintShakeBar();

    /// From 0 to 1.
    float shakeFill() const;
    /// The strength that a shake would have now: 1 to 3, or 0 for none.
    int shakeStage() const;
    /// The charge that the save holds now.
    float storedShakeCharge() const { return chargeBeforeShake.value_or(actualCountShake); }
    /// From a shake to the table stored after its push.
    bool shakeIsUnstored() const { return chargeBeforeShake.has_value(); }
    /// The table has been stored: a shake before this frame is spent in its commit.
    void tableStored();

    float actualCountShake = 15;
    bool b_shakeIsFullWasAnimated = false;
    float shakeRadiusMin = 3;
    float shakeRadiusMax = 5;
    std::optional<float> chargeBeforeShake;
    double shakenAt = 0;
};

} // namespace brinkfall
