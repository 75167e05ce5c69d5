#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

#include <array>
#include <string_view>

namespace brinkfall {

/// On `botonPlus`: calls attention to it when the Counters have run out.
inline constexpr std::string_view noCountersPlusClip = "anim-nocounters-plus";

/// The strip above the machine, with the level, the banks and the settings gear, and the drop budget's pips.
struct Hud {
    Widget* topStrip = nullptr;
    Button* settingsGear = nullptr;
    Widget* cooldownPanel = nullptr; ///< The drop budget's pips.

    Widget* levelPanel = nullptr; ///< The rosette and the bar.
    Image* levelBar = nullptr;
    Label* levelText = nullptr;
    Label* expText = nullptr;
    AnimaSpriteUI* efectoBarraNivel = nullptr; ///< The glint on the bar after a level-up.

    Label* cronometroText = nullptr;     ///< Counts down to the next free Counter.
    Widget* cronometroTapador = nullptr; ///< Covers its clock while the bank is full.

    Widget* ganaCounter = nullptr; ///< Its default clip marks a gain of Counters...
    Widget* ganaTip = nullptr;     ///< ...and this one's a gain of Tips.
    Widget* coinPoint = nullptr;   ///< The Counter bank's icon, where flying prizes land.
    Widget* tipPoint = nullptr;
    Button* botonPlus = nullptr; ///< Buys more Counters.
    Button* botonPlusTips = nullptr;

    Image* tapadorUniversal = nullptr; ///< A cover over the whole screen that swallows taps.

    Action callbackLevelUpPanel; ///< What is left to do of the level-up that is being shown.

    /// Refreshes what follows the game's state; called every frame.
    void UpdateStats();
    /// Shows what is left of the drop budget.
    void PaintCoolDown();
    void SonidoClickBoton();      ///< The click of a button.
    void SonidoClickBotonVenta(); ///< The click of a button that sells something; never silenced.
    /// Ends the presentation of a new feature, and with it the level-up that it interrupted.
    void ApagarDesbloqueoFeatures();

protected:
    void buildHud();
    void wireHud();

private:
    void buildLevelBar();
    void buildBanks();
    void buildDropPips();

    std::array<Widget*, 6> dropPips_{};
    Label* extraDropsText_ = nullptr;
    Label* debugText_ = nullptr;
};

} // namespace brinkfall
