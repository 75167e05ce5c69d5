#pragma once

#include "game/kit/widgets_fwd.h"

#include <functional>
#include <memory>
#include <string_view>

namespace brinkfall {

class VideoOffer;
struct WheelPanel;
struct WheelRow;

/// The interfaces over the three wheels.
struct CanvasWheels {
    /// Bursts in over a wheel, and is gone again before the wheel moves on.
    struct PrizeDisplay {
        Widget* root = nullptr;
        Image* icon = nullptr;
        Label* amount = nullptr;
        Label* caption = nullptr;
        std::string_view one; ///< The prize's name, and then that of several.
        std::string_view many;
        std::function<void(float)> lastFor; ///< Sets the seconds that it stands.

        void play(const WheelRow& row, float seconds) const;
    };

    CanvasWheels();
    ~CanvasWheels();
    void buildWheelPanels();

    void OpenSpinnerInterfaz() const;
    void OpenDailySpinnerInterfaz() const;
    void OpenProSpinnerInterfaz() const;
    void CloseSpinnerMachine() const;
    void CloseProSpinnerMachine(bool intoStartFlow) const;
    /// Shows what the row pays for `seconds`, with the prize's jingle.
    void showWheelPrize(const WheelRow& row, float seconds) const;
    /// Takes a wheel's interface away, and any prize that still stands over it.
    void hideWheel(const WheelPanel& panel) const;
    void hideWheelPrizes() const;

    std::unique_ptr<WheelPanel> spinnerPanel;
    std::unique_ptr<VideoOffer> panelAceptarSpinner; ///< Another spin for a video.
    Label* spinnerCounterText = nullptr;

    std::unique_ptr<WheelPanel> dailySpinnerPanel;
    Widget* dailySpinTitle = nullptr; ///< The greeting, until the wheel is swiped.

    std::unique_ptr<WheelPanel> proSpinnerPanel;
    Widget* proSpinnerPayToPlayPanel = nullptr;
    Label* proSpinnerCostText = nullptr;
    Button* proSpinnerPayToPlayButtonOK = nullptr;
    Button* proSpinnerPayToPlayButtonCancel = nullptr;

    PrizeDisplay premioCounter;
    PrizeDisplay premioTip;
    PrizeDisplay premioSilver;
    PrizeDisplay premioGiantCounter; ///< Surge droppers.
    PrizeDisplay spinner_bulldozer;
    PrizeDisplay spinner_bouncer;
    PrizeDisplay spinnerHammerAnimation;

private:
    void buildSpinnerPanel();
    void buildPayToPlayPanel();
    void buildPrizeDisplays();
};

} // namespace brinkfall
