#pragma once

namespace brinkfall {

/// A charge that paid pieces build up and that the player spends on shaking the table.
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

    float actualCountShake = 15;
    bool b_shakeIsFullWasAnimated = false;
    float shakeRadiusMin = 3;
    float shakeRadiusMax = 5;
};

} // namespace brinkfall
