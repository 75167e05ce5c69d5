#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// The things on the game screen that make room for the banner.
enum class BannerElement {
    tapadorBanner,  ///< The strip that the banner lies on. It alone shows and hides the banner.
    settingsButton, ///< The controls: the top strip with the settings gear, and the menus.
    camara,         ///< The machine's camera.
    mensajeCartas,  ///< The message of cards won, with the other floating messages.
};

/// Keeps one element laid out for the banner while the remote switch is on, until no-ads is owned.
class BannerBehaviourManager : Pinned {
public:
    /// Of the banner itself, in canvas pixels.
    static constexpr float bannerHeight = 136;
    /// Of the strip, which on a screen with a notch also clears the home bar.
    static float GetBannerHeight();

    explicit BannerBehaviourManager(BannerElement kind);

    /// Destroys the banner for good.
    void DesactivarBannerAd();

    const BannerElement tipo;
    bool mostrandoBanner = false; ///< It has asked for the banner to be shown.

private:
    void eachFrame();
    void check();
    void layOut();
    void MostrarBannerAd();
    void EsconderBannerAd();

    Widget* strip_ = nullptr;
    bool bannerEstado = false;     ///< Room is being made.
    bool scriptFinalizado = false; ///< The room was given back for good.
    int cada3Frames = 0;           ///< Frames since the last check.
};

} // namespace brinkfall
