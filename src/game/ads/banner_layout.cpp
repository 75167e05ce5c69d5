/*
 * Makes room for the banner by moving one element of the game screen, and lets the strip's
 * instance show or hide the banner. Each `BannerBehaviourManager` reads the switches in `check`
 * every 22 frames, but while room is being made it lays its element out on every frame. The
 * instances share no state of their own; they agree because they read the same flags and the same
 * height.
 */
#include "game/ads/banner_layout.h"

#include "game/ads/ad_policy.h"
#include "game/ads/house_ad_view.h"
#include "game/kit/layers.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int framesPerCheck = 22;

/// Fits a layer above the margin just as the camera fits its picture, so that the two stay lined up.
void keepAbove(Layer which, float margin) {
    // On a canvas 1000 by 2000 with a design height of 2000, a margin of 136 gives a scale of
    // 0.932. The width then grows by about 73, so that after scaling it still fills the 1000, and
    // the height by 0. Moving up by 68, half the margin, leaves the whole gap at the foot.
    const Vec2 screen = stage().canvas.size;
    Widget& content = layer(which);
    content.scale = std::min((screen.y - margin) / Canvas::designSize.y, 1.f);
    content.size = Vec2(screen.x, screen.y - margin) / content.scale - screen;
    content.position.y = -margin / 2;
}

bool mayShowBanner() {
    return Estatica.condicionDeMostrarBanner() && !Estatica.b_pauseGamePorGarraGame &&
           !Estatica.b_pauseGamePorPachinko && !Estatica.b_pauseGamePorSpinner && platform().consent->canRequestAds();
}

} // namespace

float BannerBehaviourManager::GetBannerHeight() {
    constexpr float heightWithNotch = 242;
    return Estatica.conNotch ? heightWithNotch : bannerHeight;
}

BannerBehaviourManager::BannerBehaviourManager(BannerElement kind) : tipo(kind) {
    if (tipo == BannerElement::tapadorBanner)
        strip_ = &addBannerStrip();
    stage().eachFrame([this](float) { eachFrame(); });
}

void BannerBehaviourManager::eachFrame() {
    if (++cada3Frames == framesPerCheck) {
        cada3Frames = 0;
        check();
    }
    // The window may have changed its shape.
    if (bannerEstado)
        layOut();
}

void BannerBehaviourManager::check() {
    if (scriptFinalizado || !Estatica.bannerActivateFromFirebase)
        return;
    if (Estatica.removeADS) {
        // `eachFrame` stops laying out once `bannerEstado` is false, so the room has to be given
        // back here, with the flag cleared first to make the margin 0.
        scriptFinalizado = true;
        bannerEstado = false;
        layOut();
        return EsconderBannerAd();
    }
    if (!Estatica.juegoEmpezado || !Estatica.bannerEnabled)
        return;
    // The room stays reserved while a side game or missing consent hides the banner, so the layout
    // doesn't jump.
    bannerEstado = true;
    if (tipo == BannerElement::tapadorBanner)
        mayShowBanner() ? MostrarBannerAd() : EsconderBannerAd();
}

void BannerBehaviourManager::layOut() {
    const float margin = bannerEstado ? GetBannerHeight() : 0;
    switch (tipo) {
    case BannerElement::tapadorBanner:
        // A side game has the whole screen.
        strip_->active = bannerEstado && machine().mainCamera->active;
        static_cast<Place&>(*strip_) = Place::bottomStrip(-margin / 2, margin);
        break;
    case BannerElement::settingsButton:
        for (const Layer controls : {Layer::Hud, Layer::MainMenu, Layer::SubMenus})
            keepAbove(controls, margin);
        break;
    case BannerElement::camara: machine().mainCamera->bottomMargin = margin; break;
    case BannerElement::mensajeCartas: keepAbove(Layer::Toasts, margin); break;
    }
}

void BannerBehaviourManager::MostrarBannerAd() {
    // The order matters: `mostrandoBanner` is set only once a banner is loaded, so until then each
    // check tries again, and afterwards the banner is asked for just once.
    if (Estatica.bannerCargado && !std::exchange(mostrandoBanner, true))
        adPolicy().mostrarBanner(*this);
}

void BannerBehaviourManager::EsconderBannerAd() {
    if (std::exchange(mostrandoBanner, false))
        adPolicy().esconderBanner();
}

void BannerBehaviourManager::DesactivarBannerAd() {
    mostrandoBanner = false;
    adPolicy().destruirBanner(true);
}

} // namespace brinkfall
