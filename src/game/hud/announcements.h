#pragma once

#include "game/kit/widgets_fwd.h"

#include <array>
#include <string_view>

namespace brinkfall {

inline constexpr std::string_view curtainClip = "anim-cortina";
inline constexpr std::string_view adCurtainClip = "anim-cortinaAdBug2";
inline constexpr std::string_view spinnerTimeClip = "anim-spinertime";
inline constexpr std::string_view plinkoTimeClip = "anim-plinkotime";

/// Curtains, intros and cheers. Each is seen only while its one clip plays, so `animation.play()` is all it takes.
struct Announcements {
    Widget* animCerrarCortina = nullptr;       ///< A curtain that is closed 0.3 s after it starts.
    Widget* cortinaLevelUpAnimation = nullptr; ///< The slower one of `_Animation.Cortinas`.
    Widget* cortinaBugaAds = nullptr;          ///< Starts closed, for the return from a video.

    // The intros of the side games end behind a curtain, closed when the game takes over.
    Widget* spinnerTime = nullptr;
    Widget* plinkoTime = nullptr;
    Widget* proSpinnerCortina = nullptr;
    Widget* questionOfTheDayTime = nullptr;

    std::array<Widget*, 12> counters{}; ///< Element n - 1 cheers a run of n Counters...
    std::array<Widget*, 4> tipRuns{};   ///< ...or of n Tips; the last stands for any longer run too.

    Widget* mensajePremioTrofeos = nullptr; ///< The Counters that a trophy pays; see `_Animation`.
    Label* mensajePremioTrofeosText = nullptr;

protected:
    /// The cheers join the toasts, so that they are put away with them.
    void buildAnnouncements(Widget& toasts);
};

} // namespace brinkfall
