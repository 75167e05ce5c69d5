#pragma once

#include "game/kit/widgets_fwd.h"

#include <string_view>
#include <vector>

namespace brinkfall {

inline constexpr std::string_view outOfCountersEntryClip = "v4-outcounters-aparece";
inline constexpr std::string_view outOfCountersLoopClip = "v4-outcounters-loop_stand";
inline constexpr std::string_view outOfCountersBoosterLoopClip = "v4-outcounters-booster-loop_stand";

/// The texts of an animated message.
struct TextosAnim {
    std::vector<Label*> textos;

    void setText(size_t index, std::string_view text);
    std::string_view getText(size_t index) const;
};

/// Tells what was just added to the banks. It is seen while `root` plays its default clip.
struct WonMessage : TextosAnim {
    Widget* root = nullptr;
    Widget* youGot = nullptr; ///< The heading.
};

/// The panels and messages about the banks: empty, refilled while away, or just paid into.
struct CounterNotices {
    Widget* noMoreCoinsAnimation = nullptr; ///< Out of Counters: offers the shop.
    Button* noMoreCoinsAnimationOK = nullptr;
    Button* noMoreCoinsAnimationCerrar = nullptr;
    Widget* noMoreCoinsAnimation2V7 = nullptr; ///< Out of Counters: offers the boosters.
    Button* noMoreCoinsAnimation2V7OK = nullptr;
    Button* noMoreCoinsAnimation2V7Cerrar = nullptr;

    Widget* panelWelcomeBack = nullptr; ///< Springs in by itself when it is switched on.
    Label* panelWelcomeBackText = nullptr;
    Button* panelWelcomeBackButtonOK = nullptr;

    Widget* wonMessages = nullptr; ///< The parent of the three; it dims and blocks the screen.
    WonMessage countersMSG;
    WonMessage tipsMSG;
    WonMessage countersYTipsMSG; ///< Text 0 is the Counters, text 1 the Tips.

protected:
    void buildCounterNotices();

private:
    void buildWelcomeBack();
};

} // namespace brinkfall
