#pragma once

#include "engine/core/picture.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// 1 once the player has shared.
inline constexpr std::string_view alreadySharedKey = "alreadyShared";

/// Asks the player to tell friends of the game.
struct CanvasPrompts {
    /// Builds the share prompt, the rating prompt and the dialog that tells what came of a link.
    void buildPrompts();
    /// The caller pauses the machine.
    void OpenShare();
    void DoShare();
    void closeShare();

    Widget* sharePopUp = nullptr;
    Picture fotoShare; ///< Goes with the invitation.

private:
    void buildSharePopUp();
};

} // namespace brinkfall
