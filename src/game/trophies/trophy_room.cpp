/*
 * Opens, paints and closes the trophy room. A plain visit and a presentation both go through
 * showRoom, which pauses play, switches the page on and shows the carousel's camera; they differ
 * in what the back arrow does and in when the trophies are painted. While
 * b_pauseGamePorLevelUpAchievement is set, PaintAchievementPanel leaves the models alone.
 * buildTrophyRoom must run first, because the other methods use trophyRoom without testing it.
 */
#include "game/trophies/trophy_room.h"

#include "engine/ui/button.h"
#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/tarvo_mono.h"
#include "game/menus/badges.h"
#include "game/menus/main_menu.h"
#include "game/side_games/launch.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_level_up.h"
#include "game/trophies/trophy_room_view.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

// CloseAchivements undoes each step: it switches the page off, shows the machine again and resumes
// play.
void showRoom(TrophyRoomView& room) {
    play().PauseGame();
    room.page.root.active = true;
    _Events.TrofeosPanelOpened();
    showSideGame(room.carousel.camera);
}

void setWayBack(TrophyRoomView& room, Action leave) {
    room.flechaAtrasAchievements.interactable = true;
    TarvoMono::SetButtonEventOnce(room.flechaAtrasAchievements, std::move(leave));
}

void leavePresentation() {
    Estatica.b_pauseGamePorLevelUpAchievement = false;
    canvas().CloseAchivements();
}

// The steps are chained through callbacks: the one given to OpenInfoPanel closes the panel, and
// the one given to CloseInfoPanel frees the arrow. They hold the room by reference, so trophyRoom
// must keep the same view meanwhile.
void introduce(TrophyRoomView& room) {
    const auto leave = [] {
        canvas().ApagarDesbloqueoFeatures();
        leavePresentation();
    };
    room.carousel.luzTrofeo.alpha = 0;
    canvas().PaintAchievementPanel();
    _CanvasMainmenu.OpenInfoPanel(Estatica.achivement_textos_ayuda[0], [&room, leave] {
        _CanvasMainmenu.CloseInfoPanel([&room, leave] { setWayBack(room, leave); });
    });
}

} // namespace

void CanvasTrophies::buildTrophyRoom() {
    trophyRoom = std::make_shared<TrophyRoomView>();
    achivementsPanel = &trophyRoom->page.root;
}

void CanvasTrophies::OpenAchivements() {
    if (Estatica.b_OtherGameSpecialCounterActived || Estatica.b_SubiendoLevelTrofeo || !Estatica.b_CanClick ||
        Estatica._tutorial->booster_tapador->active)
        return;
    // This returns before showRoom, so with a queue waiting nothing is paused or switched on here.
    if (!_Achievements.colaDesbloqueo.empty())
        return _Achievements.ReproducirCola();
    PaintAchievementPanel();
    showRoom(*trophyRoom);
    trophyRoom->carousel.fadeLightTo(1, 0.25f);
    setWayBack(*trophyRoom, [this] { CloseAchivements(); });
}

void CanvasTrophies::OpenAchivementsEspecial(TrophyPresentation option, Tipos_trofeos kind) {
    showRoom(*trophyRoom);
    setWayBack(*trophyRoom, leavePresentation);
    // setWayBack has just made the arrow live, so the lock must come after it. The handler stays
    // in place until the arrow is freed.
    trophyRoom->flechaAtrasAchievements.interactable = false;
    if (option == TrophyPresentation::Introduction)
        introduce(*trophyRoom);
    else
        presentTrophyLevelUp(*trophyRoom, kind);
}

void CanvasTrophies::CloseAchivements() {
    trophyRoom->list.clearMarkers();
    trophyRoom->carousel.settle();
    achivementsPanel->active = false;
    showMachine(trophyRoom->carousel.camera);
    play().ResumeGame();
    // OpenAchivements and the tutorial's screenIsFree both refuse while this flag is set, so
    // closing has to clear it.
    Estatica.b_OtherGameSpecialCounterActived = false;
    canvas().HabilitarPoolAnimation();
}

void CanvasTrophies::PaintAchievementPanel() {
    _Firebaseevento.Evento(events::screenView, "Achievement");
    // A presentation paints each change at its own moment.
    if (!Estatica.b_pauseGamePorLevelUpAchievement)
        trophyRoom->paint();
}

} // namespace brinkfall
