#pragma once

#include "game/kit/widgets_fwd.h"

#include <string>

namespace brinkfall {

/// The loading screen. The boot scene and the game scene each build one, so that the change between them is not seen.
struct Loader {
    Widget* root = nullptr;
    Label* porcentaje = nullptr; ///< The percentage.
    Image* barra = nullptr;      ///< The bar's fill.
    Label* hintBarsa = nullptr;  ///< The short line under the bar.
    Label* HINTTXT = nullptr;    ///< The hint on how to play.

    /// Sets both the percentage and the bar.
    void showProgress(int percent);
};

/// Builds it switched on, at 0 %.
Loader buildLoader();

/// Writes on the game scene's loading screen.
struct LoaderWriter {
    /// For example `_Canvas.SetText(&Loader::porcentaje, "42%")`.
    void SetText(Label* Loader::*which, std::string text) const;
};
inline constexpr LoaderWriter _Canvas;

} // namespace brinkfall
