/*
 * Joins the carousel, the list and the page into one view and brings the models up to date from
 * the saved achievement status.
 */
#include "game/trophies/trophy_room_view.h"

#include "game/kit/layers.h"
#include "game/state/estatica.h"
#include "game/trophies/achievements.h"

namespace brinkfall {

// The carousel is built before the list, so its two callbacks, which use the list, must not run
// until construction ends.
TrophyRoomView::TrophyRoomView()
    : page(addPage(layer(Layer::Panels), "Trophies", "flechaAtrasAchievements")), flechaAtrasAchievements(page.back),
      carousel(
          page.root, [this](int index) { list.ClickTrofeo(index); }, [this] { list.clearMarkers(); }),
      list(page.root, trophyShelfFoot) {
    page.backdrop.active = false;
    page.header.bringToFront();
}

void TrophyRoomView::paint() {
    carousel.tapadorScroll.active = false;
    for (int index = 0; index < trophyCount; ++index) {
        list.minipanelesAchivements[index].paint();
        paintModel(index);
    }
}

void TrophyRoomView::paintModel(int index) {
    TrofeoController& model = *carousel.trofeosGO[index];
    const int level = Estatica.GetAchievementStatus(_Achievements.describe(model.trofeos).id)->level;
    model.setTrofeo(level);
    // setTrofeo writes the clamped level, so this must follow it: level 0 shows the first model
    // but the number 0.
    model.setLevelText(level);
}

} // namespace brinkfall
