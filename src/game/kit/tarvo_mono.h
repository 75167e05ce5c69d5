#pragma once

#include "engine/core/action.h"
#include "engine/core/picture.h"
#include "game/kit/widgets_fwd.h"

#include <string>
#include <string_view>

namespace brinkfall {

/// The base of the panels' controllers: one small vocabulary for wiring and painting. It holds no state.
struct TarvoMono {
    /// Replaces the button's handlers, so wiring again never stacks a second one.
    static void SetButtonEvent(Button& button, Action action);
    /// The same for a button that pays, charges or closes: after one click it does nothing until it is wired again.
    static void SetButtonEventOnce(Button& button, Action action);
    static void AddButtonEvent(Button& button, Action action);
    static void RemoveButtonEvent(Button& button);
    static void SetInteractable(Button& button, bool on);

    /// From `min` up to but not including `max`.
    static int RandomRange(int min, int max);

    /// Writes on the target if it is a label, or else on the first label that is switched on under it.
    static void SetText(Widget& target, std::string text);
    static void SetColorText(Label& target, float red, float green, float blue, float alpha);
    static void SetSprite(Image& target, Picture sprite);
    static void SetRellenoImagen(Image& target, float fill); ///< Sets how much of it is filled.
    /// Stacks the children that are on, which are placed from the column's top, and tells how tall they stand.
    static float ResetLayout(Widget& column, float gap = 0);

    /// Switches the panel on and plays the clip. `callback` runs after the clip's length, even if it is cut short.
    static void PlayAnimation(Widget& panel, std::string_view clip, Action callback = {});
};

} // namespace brinkfall
