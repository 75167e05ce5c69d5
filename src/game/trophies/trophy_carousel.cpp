/*
 * Slides a camera along a row of 3D trophies and shows a title ribbon and a light for the one in
 * the middle. The scroll offset drives everything: follow() derives from it the camera's place and
 * the models that are switched on. A drag or a turn of the wheel hides the title, its end starts a
 * wait, and after the wait a snap glides to the nearest trophy and shows the title again. The wait
 * or the glide may still be pending when a new drag or a jump comes, so both of these cancel it
 * first.
 */
#include "game/trophies/trophy_carousel.h"

#include "engine/core/log.h"
#include "game/kit/kit.h"
#include "game/state/services.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_scenery.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr std::string_view snapTag = "ScrollTrofeo";
constexpr float lastIndex = trophyCount - 1;
/// The canvas pixels between two trophies, so that the shelf keeps up with the finger.
constexpr float dragPerTrophy = 440;
/// Further from the camera than this, a trophy is out of even the widest window.
constexpr float sight = 2.1f;

/// From under the header to the list, across the whole canvas.
Place showcase() {
    return {
        {0, 0}, {1, 0.5f}, {0, (Page::headerHeight + trophyShelfFoot) / 2}, {0, trophyShelfFoot - Page::headerHeight}};
}

} // namespace

TrophyCarousel::TrophyCarousel(Widget& page, std::function<void(int)> onTitleClick, Action onLeave)
    : trofeoSystem(stage().addScene()), camera(stage().addCamera(trofeoSystem)), luzTrofeo(addTrophyWall(trofeoSystem)),
      scrollRectTrofeos(page.add<ScrollView>(showcase(), Axis::Horizontal, 0.f)),
      tapadorScroll(addTrophyVignette(page, showcase())), efectoTapadorTrofeo(addTrophyFlash(page)),
      buttonTrofeoTitle(scrollRectTrofeos.add<Button>(Place::bottom(0, -96, 760, 190), "buttonTrofeoTitle")),
      textTrofeoTitle(addRibbon(buttonTrofeoTitle, Place::centre(0, 0, 760, 190), "").label),
      onTitleClick_(std::move(onTitleClick)), onLeave_(std::move(onLeave)) {
    camera.name = "trophies";
    camera.fieldOfView = 25;
    const Lamps lamps;
    addTrophyShelf(trofeoSystem.root, spacing, lamps);
    for (int index = 0; index < trophyCount; ++index)
        trofeosGO[index] = &trofeoSystem.root.add<TrofeoController>(Vec3(spacing * float(index), 0, 0),
                                                                    Tipos_trofeos(index), models_, lamps);
    scrollRectTrofeos.onFrame = [this](float) { watchPlayer(); };
    scrollRectTrofeos.onScroll = [this] { follow(); };
    // Comes last because follow() and showTitle() go through the pointers in trofeosGO, which are
    // null until the loop above has filled them.
    centreOn(0);
}

int TrophyCarousel::nearestTo(float x) {
    // The clamp keeps an overscrolled shelf inside trofeosGO: x = -0.5 is -0.57 spacings, which
    // rounds to -1 and becomes 0.
    return int(std::clamp(std::nearbyint(x / spacing), 0.f, lastIndex));
}

void TrophyCarousel::centreOn(int index) {
    cancelSnap();
    scrollRectTrofeos.stopMoving();
    scrollRectTrofeos.scroll = dragPerTrophy * float(index);
    follow();
    showTitle(index);
}

void TrophyCarousel::fadeLightTo(float alpha, float seconds) {
    // Two fades on the same alpha would fight over it, so the earlier one goes.
    tweens().kill(&luzTrofeo.alpha);
    tweens().to(luzTrofeo.alpha, alpha, seconds);
}

// The content is longer than the view by 440 * 9 = 3960, so the scroll ends with the last trophy
// in the middle, however wide the window is.
void TrophyCarousel::watchPlayer() {
    ScrollView& view = scrollRectTrofeos;
    // The window may have changed its shape.
    view.setContentLength(view.extent().x + dragPerTrophy * lastIndex);

    const bool wasDragged = std::exchange(dragged_, view.isDragged());
    // While centred_ is set, the scroll rests on exactly this product, so another value without a
    // drag means the wheel. The begin handler resets centred_, so one turn isn't reported again in
    // the next frame.
    const bool turnedByWheel = !dragged_ && centred_ && view.scroll != dragPerTrophy * float(*centred_);
    if ((dragged_ && !wasDragged) || turnedByWheel)
        ScrollTrofeosOnBeginDrag();
    if ((wasDragged && !dragged_) || turnedByWheel)
        ScrollTrofeosOnEndDrag();
}

// A scroll of 660 puts the camera at 660 / 440 * 0.88 = 1.32, between the second and third
// trophies. The first four are then within sight, and the fifth, at 3.52, is switched off.
void TrophyCarousel::follow() {
    xTrofeos = scrollRectTrofeos.scroll / dragPerTrophy * spacing;
    camera.position = {xTrofeos, 1.7f, 8.45f};
    camera.target = {xTrofeos, -0.3f, 0};
    for (TrofeoController* trophy : trofeosGO)
        trophy->active = std::abs(trophy->position.x - xTrofeos) < sight;
}

void TrophyCarousel::ScrollTrofeosOnBeginDrag() {
    logDebug("V6 Begin drag trofeos");
    cancelSnap();
    centred_.reset();
    for (TrofeoController* trophy : trofeosGO)
        trophy->setLights(false);
    textTrofeoTitle.text.clear();
    TarvoMono::RemoveButtonEvent(buttonTrofeoTitle);
    buttonTrofeoTitle.active = false;
    onLeave_();
    fadeLightTo(0, 0.1f);
}

void TrophyCarousel::ScrollTrofeosOnEndDrag() {
    logDebug("V6 End drag trofeos");
    jobs().restart(snapTag, toleranciaEsperaDragTrofeo, [this] { snap(); });
}

void TrophyCarousel::cancelSnap() {
    jobs().kill(snapTag);
    tweens().kill(&scrollRectTrofeos.scroll);
}

void TrophyCarousel::snap() {
    // The glide of a quick drag can outlast the wait and would pull against the tween.
    scrollRectTrofeos.stopMoving();
    const int index = nearestTo(xTrofeos);
    tweens().to(scrollRectTrofeos.scroll, dragPerTrophy * float(index), tiempoCentradoTrofeo,
                {.ease = Ease::Linear, .onComplete = [this, index] { arriveAt(index); }});
}

void TrophyCarousel::arriveAt(int index) {
    constexpr float fadeSeconds = 0.25f;
    trofeosGO[index]->setLights(true);
    showTitle(index);
    // Has to follow showTitle(), which sets the button's alpha to 1; the other way round the title
    // would appear without its fade.
    buttonTrofeoTitle.alpha = luzTrofeo.alpha = 0;
    tweens().to(buttonTrofeoTitle.alpha, 1, fadeSeconds);
    fadeLightTo(1, fadeSeconds);
    logDebug("V6: Pintar trofeo");
}

void TrophyCarousel::showTitle(int index) {
    centred_ = index;
    textTrofeoTitle.text = _Achievements.describe(trofeosGO[index]->trofeos).title;
    tweens().kill(&buttonTrofeoTitle.alpha);
    buttonTrofeoTitle.alpha = 1;
    buttonTrofeoTitle.active = true;
    TarvoMono::SetButtonEvent(buttonTrofeoTitle, [this, index] { onTitleClick_(index); });
}

} // namespace brinkfall
