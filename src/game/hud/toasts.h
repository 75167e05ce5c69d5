#pragma once

#include "engine/core/math.h"
#include "game/charms/charm_selector.h"
#include "game/kit/widgets_fwd.h"

#include <array>

namespace brinkfall {

/// The floating messages.
enum class Toast {
    Cascade,
    Bouncer,
    Wall,
    Bulldozer,
    FullCharmSet,
    CharmCollected,
    CharmCollectedMysteryBox,
    CharmRescatado, ///< A charm was saved from the gutter.
    MysteryBox,
    BoosterCollected,
    ExpBonus,
    BigTipEvent,
    PinLighter,
    MartilloCollected, ///< A hammer was collected.
    LevelUp,
    PlinkoTime,
    SpinnerTime,
    DailyChallenge,
    SpinnerRareCharm,
};
inline constexpr size_t toastCount = size_t(Toast::SpinnerRareCharm) + 1;

/// A place for one message. It is free when its message is not playing.
struct VectorMensaje {
    Vec2 pos{0};
    Widget* animacion = nullptr;
};

/// Short messages that float over the machine while play goes on.
struct Toasts {
    Widget* padreMensajesPool = nullptr; ///< The parent of all the messages.
    std::array<VectorMensaje, 3> slotsMensajes;
    Image* collectedCharm = nullptr;         ///< The charm that Toast::CharmCollected shows...
    CharmSelector charmCollected_mysteryBox; ///< ...and that of Toast::CharmCollectedMysteryBox.

    /// Shows the message in the first free slot, or as soon as there is one. One that is showing starts again.
    void AddPoolAnimacion(Toast toast);
    /// Stops the message if it is showing.
    void CancelarAnimAnterior(Toast toast);
    /// Takes the messages off the screen, where they play on unseen...
    void DetenerPoolAnimation();
    /// ...and brings them back.
    void HabilitarPoolAnimation();

protected:
    void buildToasts();

private:
    std::array<Widget*, toastCount> messages_{};
};

} // namespace brinkfall
