#pragma once

#include "game/wheels/prize_wheel.h"

#include <vector>

namespace brinkfall {

/// The wheel that a Spinner counter opens. A video can buy another spin.
class SpinnerSystem : public PrizeWheel {
public:
    SpinnerSystem();

    void StartGame();
    /// Counts the visit for the daily challenge, and ends it.
    void Close();
    /// Goes back to the machine behind the curtain.
    void TerminarJuego();
    /// The offer of a spin for a video has run out of time...
    void finFill();
    /// ...or its countdown is stopped.
    void stopFill();

private:
    bool takesSwipe() const override;
    void drawPrize() override;
    void onStop() override;
    void afterSpin();
};

/// The free wheel of the day.
class DailySpinnerSystem : public PrizeWheel {
public:
    DailySpinnerSystem();

    /// Takes the screen, with one more spin to play.
    void open();
    /// The development opening.
    void StartGame(bool fromButton);

    bool b_AparecerDeBoton = false; ///< Opened from a button, and so without its greeting.
    /// Prizes won in the start-of-session flow, held until the machine runs.
    std::vector<int> actionesGuardadasDailySpinnerGame; ///< Owed records.

private:
    void onSwipe() override;
    void drawPrize() override;
    void onStop() override;
};

/// The wheel that costs Tips. It stands beside the daily spinner, so build that first.
class ProSpinnerSystem : public PrizeWheel {
public:
    ProSpinnerSystem();

    /// Takes the screen, with one spin to be paid for.
    void open();
    // Each asks for the price: from the menu, in the start-of-session flow, and after the daily spinner.
    void StartDesdeBoton();
    void StartGameDesdeFlujoInicio();
    void StartGameDesdeDailySpinner() { StartGameDesdeFlujoInicio(); }
    /// Draws the prize, and queues or holds what falls on the table.
    void SetAnimationPremio();
    /// Shows the prize of this row, and pays Counters or Tips.
    void SpinnerAnim_premio(int id);
    /// Offers another spin, or leaves if the Tips do not cover it.
    void OpenPagarParaJugar();
    /// Ends the visit with no panel flow of its own, into the start-of-session flow or back to the machine.
    void Close(bool intoStartFlow);

    /// Prizes won in the start-of-session flow, held until the machine runs.
    std::vector<int> actionesGuardadasProSpinnerGame; ///< Owed records.

private:
    void onSwipe() override;
    void drawPrize() override;
    void onStop() override;
    void askPrice(const Action& paid);

    int spinPaidBack_ = 0; ///< The owed record of a paid spin's Tips, until it is drawn.
};

} // namespace brinkfall
