#pragma once

#include <string_view>

namespace brinkfall::tutorial_clips {

// Of a panel of text.
inline constexpr std::string_view entrance = "tutorial-paneltexto-entra";
inline constexpr std::string_view idle = "tutorial-estatica";
inline constexpr std::string_view nextPage = "tutorial-paneltexto-siguientepaginatexto";
inline constexpr std::string_view exit = "tutorial-paneltexto-sale";
/// Of a message's button, when a tap misses it.
inline constexpr std::string_view nudge = "tutorial-boton-aviso";

// Of the panel that tells of the first Tips won.
inline constexpr std::string_view tipsEntrance = "tutorial-panelwontips-entra";
inline constexpr std::string_view tipsIdle = "tutorial-panelwontips-static";
inline constexpr std::string_view tipsExit = "tutorial-panelwontips-sale";

} // namespace brinkfall::tutorial_clips
